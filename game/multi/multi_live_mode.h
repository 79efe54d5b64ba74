#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A live of a room of the kind `type`, played with the others in it; fought against the room's raid boss, when it
/// has one.
Ref<LiveMode> Multi(Shared::LiveType type, Ref<RaidBossMaster> boss);

}  // namespace Game::LiveModes
