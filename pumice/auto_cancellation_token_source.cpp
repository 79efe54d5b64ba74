#include "pumice/auto_cancellation_token_source.h"

#include "engine/core/object.h"

namespace Pumice {

AutoCancellationTokenSource::AutoCancellationTokenSource() {
  if (Object* owner = Object::Containing(this)) {
    owner->Keep(Disposable([latest = std::weak_ptr(_latest)] {
      if (const auto alive = latest.lock(); alive && *alive) (*alive)->Cancel();
    }));
  }
}

CancellationToken AutoCancellationTokenSource::Token() {
  Cancel();
  return _latest->emplace().Token();
}

void AutoCancellationTokenSource::Cancel() const {
  if (const auto source = *_latest) source->Cancel();
}

}  // namespace Pumice
