#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A live of a room, played with the others in it.
Ref<LiveMode> Multi();

}  // namespace Game::LiveModes
