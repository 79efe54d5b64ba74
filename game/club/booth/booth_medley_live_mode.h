#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A medley of a club's DJ booth: the owner's set, played on the owner's stage.
Ref<LiveMode> BoothMedley();

}  // namespace Game::LiveModes
