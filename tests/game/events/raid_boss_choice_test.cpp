/*
 * Checks which bosses the raid's choice screen offers, which of them it opens on, and what the
 * card bonus text says. One set of master rows feeds all three, with a reason for leaving a boss
 * out given to one row each.
 */
#include "game/events/raid/raid_bonus_view.h"
#include "game/events/raid/raid_event_specific_select_view.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class RaidBossChoice : public MasterTest {};

// Bosses of event 7: 1 plain, 2 with another's pictures, 3 out of term, 4 special with a card bonus, 5 with two card
// bonuses, the first on technique; 6 is another event's.
TEST_F(RaidBossChoice, TheChoiceOffersTheEventsBossesWithPicturesOfTheirOwnAndTellsTheirCardBonus) {
  // Boss 5 lists its bonuses as [2, 1], so its text comes from row 2 with 15 and not from row 1
  // with 20.
  Fill<ParameterBonusMaster>("Id TargetId Value", R"([1, 0, 20], [2, 2, 15])");
  Fill<RaidBossMaster>(
      "Aggregation EventId StartDate EndDate OverrideImageNumber BonusCardIds CardMatchParameterBonuses",
      R"([1, 7, "2030-01-01", "2099-01-01", 0, [], []],
                          [2, 7, "2030-01-01", "2099-01-01", 1, [], []],
                          [3, 7, "2031-01-01", "2099-01-01", 0, [], []],
                          [4, 7, "2030-01-01", "2099-01-01", 0, [11], [1]],
                          [5, 7, "2030-01-01", "2099-01-01", 0, [12, 13], [2, 1]],
                          [6, 8, "2030-01-01", "2099-01-01", 0, [], []])");
  // This row is what makes boss 4 special. It is still offered for choice, but its bonus text
  // stays empty although it has a card and a bonus.
  Fill<RaidSpecialBossMaster>("GroupId BossIds EventId", R"([1, [4], 7])");
  const auto bosses = RaidEventSpecificSelectView::ChoosableBosses(7);
  EXPECT_EQ(bosses.Select([](const auto& boss) { return boss->AggregationPrimaryKey; }), (Array<int>{1, 4, 5}));
  EXPECT_EQ(RaidEventSpecificSelectView::BossToShow(bosses, 5)->AggregationPrimaryKey, 5);
  // Boss 3 is not among the offered ones, so the first of the list is shown instead.
  EXPECT_EQ(RaidEventSpecificSelectView::BossToShow(bosses, 3)->AggregationPrimaryKey, 1) << "saved out of its term";

  EXPECT_EQ(RaidBonusView::BonusText(*RaidBossMaster::Get(1)), "");
  EXPECT_EQ(RaidBonusView::BonusText(*RaidBossMaster::Get(4)), "") << "a special boss tells no card bonus";
  EXPECT_EQ(RaidBonusView::BonusText(*RaidBossMaster::Get(5)), "テクニック\n+15%UP!");
}

}  // namespace
}  // namespace Game
