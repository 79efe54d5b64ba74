#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A training of the chart chosen for a live: endless life, and the song plays on.
Ref<LiveMode> Training();

}  // namespace Game::LiveModes
