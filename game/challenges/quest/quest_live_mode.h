#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A block of a quest's map.
Ref<LiveMode> Quest();

}  // namespace Game::LiveModes
