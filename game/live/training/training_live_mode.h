#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A training of the chart chosen for a live: endless life, and the song plays on. The live `trained`, if given,
/// lends it its stage and what counts in its deck's power, as a raid boss's.
Ref<LiveMode> Training(Ref<const LiveMode> trained = nullptr);

}  // namespace Game::LiveModes
