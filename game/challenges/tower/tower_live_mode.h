#pragma once

#include "game/live/live_mode.h"

namespace Game {

class LiveStartTowerInfo;

namespace LiveModes {

/// A floor of the tower, played by the tower's deck.
Ref<LiveMode> Tower(Ref<LiveStartTowerInfo> floor);

}  // namespace LiveModes

}  // namespace Game
