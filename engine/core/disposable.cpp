#include "engine/core/disposable.h"

#include "engine/core/failures.h"
#include "engine/core/object.h"

namespace Engine {

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  const Disposable previous(std::exchange(_release, std::move(other._release)));
  return *this;
}

void Disposable::Dispose() noexcept {
  if (const auto release = std::move(_release)) Failures::Contain([&] { release->Invoke(); });
}

void Disposable::AddTo(const Ref<Object>& owner) && { owner->Keep(std::move(*this)); }

}  // namespace Engine
