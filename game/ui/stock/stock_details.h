#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// What holding the icon of a reward opens; empty for one that has no detail.
std::function<Task<>()> FindRewardDetail(RewardCategory category, int id);

}  // namespace Game
