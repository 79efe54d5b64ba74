#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A set list of a medley event.
Ref<LiveMode> EventMedley();

}  // namespace Game::LiveModes
