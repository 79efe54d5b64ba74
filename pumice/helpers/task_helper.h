#pragma once

#include <functional>

#include "engine/async/task.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Calls `onProgress` with 0 at once, with the fraction of `seconds` (scaled time) each frame, and with 1 last.
/// Cancelling ends it quietly, without the 1.
Task<> SetIntervalAsync(float seconds, std::function<void(float)> onProgress, CancellationToken token = {});

}  // namespace Pumice
