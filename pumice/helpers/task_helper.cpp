/*
 * Drives a progress callback once a frame until the time is up; a duration of zero or less goes
 * straight to the final 1.
 */
#include "pumice/helpers/task_helper.h"

#include "engine/async/waits.h"

namespace Pumice {

Task<> SetIntervalAsync(float seconds, std::function<void(float)> onProgress, CancellationToken token) {
  for (float elapsed = 0; seconds > 0 && elapsed <= seconds; elapsed += Time::DeltaTime()) {
    if (token.IsCancellationRequested()) co_return;
    onProgress(elapsed / seconds);
    co_await NextFrame();
    // Checked again after the wait, because a cancellation during the last frame would otherwise
    // still reach the final call.
    if (token.IsCancellationRequested()) co_return;
  }
  onProgress(1);
}

}  // namespace Pumice
