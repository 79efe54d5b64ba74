#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A battle of a growth event's board.
Ref<LiveMode> Growth();

}  // namespace Game::LiveModes
