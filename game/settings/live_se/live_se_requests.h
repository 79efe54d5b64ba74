#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Shared {
struct LiveSE;
}  // namespace Shared

namespace Game {

/// Stores a preset of tap sounds. False when the server finds its name too long, which the player has then been told;
/// any other refusal the request pipeline explains, and it goes on up.
Task<bool> StoreLiveSEPresetAsync(Ref<Shared::LiveSE> preset);

}  // namespace Game
