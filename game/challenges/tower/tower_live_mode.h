#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A floor of the tower.
Ref<LiveMode> Tower();

}  // namespace Game::LiveModes
