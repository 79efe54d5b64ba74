#pragma once

#include <memory>
#include <optional>

#include "engine/async/cancellation.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Lets only the latest of a repeated operation run: taking a token cancels the one taken before. As a member of an
/// object it also cancels the latest when the object is destroyed.
class AutoCancellationTokenSource {
 public:
  AutoCancellationTokenSource();

  CancellationToken Token();
  void Cancel() const;

 private:
  std::shared_ptr<std::optional<CancellationTokenSource>> _latest =
      std::make_shared<std::optional<CancellationTokenSource>>();
};

}  // namespace Pumice
