#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// An all-star raid boss, fought by the sixteen of the all-star deck.
Ref<LiveMode> AllStar();

}  // namespace Game::LiveModes
