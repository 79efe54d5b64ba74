#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A fight against a raid boss.
Ref<LiveMode> Raid();

}  // namespace Game::LiveModes
