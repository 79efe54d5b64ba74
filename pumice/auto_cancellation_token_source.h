#pragma once

#include <optional>

#include "engine/async/cancellation.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Lets only the latest of a repeated operation run: taking a token cancels the one taken before.
class AutoCancellationTokenSource {
 public:
  CancellationToken Token() {
    Cancel();
    return _innerSource.emplace().Token();
  }
  void Cancel() const {
    if (const auto source = _innerSource) source->Cancel();
  }

 private:
  std::optional<CancellationTokenSource> _innerSource;
};

}  // namespace Pumice
