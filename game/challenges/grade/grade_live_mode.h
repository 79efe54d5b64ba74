#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A chart of a graded run of `grade`.
Ref<LiveMode> Grade(Ref<GradeMusicListMaster> grade);

}  // namespace Game::LiveModes
