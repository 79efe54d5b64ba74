/*
 * Finds the rewards of a tally whose thresholds lie within a rise in points.
 */
#include "game/masters/events/event_reward_masters.h"

#include "shared/objects/reward.h"

namespace Game {

Array<Ref<Reward>> EventPointRewardMaster::GetReachedRewards(int aggregationId, int previousPoint, int currentPoint) {
  // Going from 100 to 300 reaches rows at 200 and 300, not 100.
  return EventAggregationBaseMaster::Get(aggregationId)
      ->GetEventPointRewardMasters()
      .Where([&](const auto& row) { return previousPoint < row->RequiredPoint && row->RequiredPoint <= currentPoint; })
      .Select([](const auto& row) { return row->ToReward(); });
}

}  // namespace Game
