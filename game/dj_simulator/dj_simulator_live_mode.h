#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A run of the DJ simulator, of the set list `setlist` or, without one, a free mix. Its start opens the run on the
/// server; the simulator reports its results.
Ref<LiveMode> DJSimulator(Ref<DJSimulatorSetlistMaster> setlist = nullptr);

}  // namespace Game::LiveModes
