#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace Engine {

class Object;

namespace Detail {

/// Something that happens later. Lighter to compile than std::function, and shareable.
class Callback : public RefCounted {
 public:
  virtual void Invoke() = 0;
};

template <class Function>
class CallbackOf final : public Callback {
 public:
  explicit CallbackOf(Function&& function) : _function(static_cast<Function&&>(function)) {}
  void Invoke() override { _function(); }

 private:
  Function _function;
};

template <class Function>
Ref<Callback> MakeCallback(Function function) {
  Callback* callback = new CallbackOf<Function>(static_cast<Function&&>(function));
  Ref<Callback> result(callback);
  callback->RemoveReference();
  return result;
}

}  // namespace Detail

/// A scope guard: gives something back, once, when it goes out of scope or is disposed.
///
///   _isBusy = true;
///   const Disposable busy([this] { _isBusy = false; });
class [[nodiscard]] Disposable {
 public:
  Disposable() = default;
  explicit Disposable(Ref<Detail::Callback> release) : _release(std::move(release)) {}
  template <std::invocable Function>
  explicit Disposable(Function release) : _release(Detail::MakeCallback(std::move(release))) {}
  Disposable(Disposable&&) noexcept = default;
  Disposable& operator=(Disposable&& other) noexcept;
  ~Disposable() { Dispose(); }

  /// Whether there is still something to give back.
  explicit operator bool() const { return static_cast<bool>(_release); }

  void Dispose() noexcept;
  /// Lets go without giving back.
  void Detach() { _release.Reset(); }
  /// Hands the guard to an object, which disposes it when it is destroyed.
  void AddTo(const Ref<Object>& owner) &&;

 private:
  Ref<Detail::Callback> _release;
};

}  // namespace Engine
