#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A chart of a graded run.
Ref<LiveMode> Grade();

}  // namespace Game::LiveModes
