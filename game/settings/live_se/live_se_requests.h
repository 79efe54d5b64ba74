#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// Awaits a call about tap sounds. False when the server refused it, which the player has then been told.
Task<bool> TryLiveSERequestAsync(Task<> request);

}  // namespace Game
