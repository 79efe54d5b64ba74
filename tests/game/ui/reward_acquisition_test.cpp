/*
 * Fills small master tables and checks which places the reward popup lists for one reward. Events,
 * exchanges and quest maps each get one entry that matches twice and others that must be left out,
 * because they have ended or give something else.
 */
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/items/exchange_master.h"
#include "game/ui/reward/reward_acquisition_popup.h"
#include "tests/support/masters.h"

namespace Game {

namespace {

using RewardAcquisition = MasterTest;

TEST_F(RewardAcquisition, ListsEachOpenPlaceOnce) {
  Fill<EventMaster>("Id EndDate", R"([1, "2030-02-01"], [2, "2030-01-05"], [3, "2030-02-01"])");
  Fill<EventAggregationBaseMaster>("Id Event", "[10, 1], [20, 2], [30, 3]");
  // Event 1 matches through both its point and its ranking rewards, yet is listed once. Event 2
  // has ended, and event 3 has the right id under another category.
  Fill<EventPointRewardMaster>("Id Aggregation Category RewardId", "[1, 10, 1, 7], [2, 20, 1, 7], [3, 30, 2, 7]");
  Fill<EventRankingRewardMaster>("Id Aggregation Category RewardId", "[1, 10, 1, 7]");
  Fill<ExchangeMaster>("Id", "[1], [2]");
  // Exchange 1 offers the reward only in an item that has ended; items without an end date stay
  // open.
  Fill<ExchangeItemMaster>("Id Exchange RewardCategory RewardId EndDate",
                           R"([1, 1, 1, 7, "2030-01-05"], [2, 2, 1, 7], [3, 2, 1, 7])");
  Fill<RewardMaster>("Id Category RewardId", "[1, 1, 7], [2, 1, 8]");
  Fill<QuestMapMaster>("Id", "[1], [2]");
  // Blocks name rows of RewardMaster, not reward ids: row 1 is the wanted 7, row 2 is 8. Map 2
  // gives row 1 in both of its blocks, once as a loop reward and once as a first reward.
  Fill<QuestBlockMaster>("Id Map FirstRewards LoopRewards", "[1, 1, [2], [2]], [2, 2, [2], [1]], [3, 2, [1], []]");

  const auto areas = RewardAcquisitionPopup::GetAcquisitionAreas(Reward::Create(RewardCategory::Stock, 7, 1));
  EXPECT_EQ(Ids(areas.Events), Array{1});
  EXPECT_EQ(Ids(areas.Exchanges), Array{2});
  EXPECT_EQ(Ids(areas.QuestMaps), Array{2});
  EXPECT_TRUE(areas.Gachas.IsEmpty());
}

}  // namespace

}  // namespace Game
