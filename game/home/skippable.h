#pragma once

#include "engine/async/waits.h"
#include "game/prelude.h"

namespace Game {

/// Waits for a step of a performance, or only until the player skips. The step itself runs on.
inline Task<> SkippableAsync(Task<> step, CancellationToken skip) {
  try {
    co_await WithCancellation(step, skip);
  } catch (const OperationCanceled&) {
    if (!skip.IsCancellationRequested()) throw;
  }
}

}  // namespace Game
