/*
 * Offers Reward::Create as a free function, passing its arguments on unchanged.
 */
#include "game/masters/common/reward_master.h"

#include "shared/objects/reward.h"

namespace Game {

Ref<Reward> CreateReward(RewardCategory category, int id, int amount) { return Reward::Create(category, id, amount); }

}  // namespace Game
