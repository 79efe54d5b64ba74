#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A play of the championship.
Ref<LiveMode> Championship();

}  // namespace Game::LiveModes
