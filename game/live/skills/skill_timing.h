#pragma once

#include "engine/core/array.h"
#include "game/prelude.h"

namespace Game {

/// `count` times between `start` and `end`, as evenly spread as the chart allows: picked from `chartTimes` when it has
/// enough of them, else all of those with more in between.
Array<float> ChooseSkillTimes(float start, float end, const Array<float>& chartTimes, int count);

}  // namespace Game
