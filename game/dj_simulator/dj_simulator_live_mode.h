#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A run of the DJ simulator, whose results the simulator reports.
Ref<LiveMode> DJSimulator();

}  // namespace Game::LiveModes
