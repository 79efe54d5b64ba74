/*
 * Checks the raid event's reckoning apart from its screens: local points and their reward ladders,
 * the layout of the boss banners, the gauge and caution for the special challenge's item, and the
 * result's damage lines and view. The local point tests share the tables that their fixture fills,
 * and go from a completed point map and a ladder to progress, marks and targets. The other tests
 * bring their own rows or need none.
 */
#include <gmock/gmock.h>

#include "game/events/raid/live_result_event_raid_module.h"
#include "game/events/raid/raid_boss_local_point_list_presenter.h"
#include "game/events/raid/raid_boss_select_presenter.h"
#include "game/events/raid/raid_local_points.h"
#include "game/events/raid/raid_result_views.h"
#include "game/events/raid/raid_special_caution_popup.h"
#include "game/events/raid/raid_special_gauge.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Bosses 1 to 3 of event 7 have ladders of their own at 100, 200 and 300 (boss 3 lacks a row of its own), boss 5 of
// event 7 is in term without one (a special boss), boss 6 is another event's; the three of event 7 have a ladder
// together at 50, 100 and 200.
class RaidLocalPoints : public MasterTest {
 protected:
  void SetUp() override {
    Fill<RaidBossMaster>("Aggregation EventId Name Hp StartDate",
                         R"([1, 7, "A", 1000, "2030-01-01"], [2, 7, "B", 1000, "2030-01-01"],
                            [4, 7, "D", 1000, "2030-01-01"], [5, 7, "S", 1000, "2030-01-01"],
                            [6, 8, "X", 1000, "2030-01-01"])");
    // A group with a single boss is that boss's own ladder. Group 19 names three and is the one
    // they climb together.
    Fill<RaidBossLocalPointGroupMaster>("GroupId Name BossIds",
                                        R"([11, "A", [1]], [12, "B", [2]], [13, "C", [3]], [14, "D", [4]],
                                           [16, "X", [6]], [19, "All", [1, 2, 4]])");
    // Group 11's rows stand out of order, 300 before 100 and 200, so a ladder left in table order
    // would fail the tests.
    Fill<RaidBossLocalPointBonusMaster>("Id Group LocalPoint Name",
                                        R"([111, 11, 300, "A3"], [112, 11, 100, "A1"], [113, 11, 200, "A2"],
                                           [191, 19, 50, "All1"], [192, 19, 100, "All2"], [193, 19, 200, "All3"])");
    // A detail's id is its bonus id with a 1 added at the end: 1131 is the reward of bonus 113,
    // boss 1's step at 200.
    Fill<RaidBossLocalPointBonusDetailMaster>("Id Bonus Category RewardId Amount",
                                              R"([1111, 111, "Stock", 1, 30], [1121, 112, "Stock", 1, 10],
                                                 [1131, 113, "Stock", 1, 20], [1911, 191, "Stock", 1, 5],
                                                 [1921, 192, "Stock", 1, 6], [1931, 193, "Stock", 1, 7])");
  }

  // Reduces rewards to their ids, so that content and order are compared at once.
  static Array<int> DetailIds(const LocalPointDetails& details) {
    return details.Select([](const auto& detail) { return detail->Id; });
  }
};

TEST_F(RaidLocalPoints, TheMapHoldsTheEventsOwnHeroinesOnlyInOrder) {
  // The server left out boss 2; the special boss 5 and the other event's 6 are never added.
  const auto points = CompleteLocalPoints({{4, 30}, {1, 250}}, 7);
  EXPECT_EQ(points.Keys(), (Array<int>{1, 2, 4}));
  // Boss 2 enters with 0 and pulls the lowest down to 0. Without that entry the lowest would be
  // 30, and the shared ladder would count points that one heroine lacks.
  EXPECT_EQ(points[2], 0);
  EXPECT_EQ(LowestOf(points), 0);
  // An empty map has a lowest of 0 and is no error.
  EXPECT_EQ(LowestOf({}), 0);
  EXPECT_TRUE(LadderOf(5).IsEmpty()) << "a boss without a ladder of its own shows an empty card";
}

TEST_F(RaidLocalPoints, ACardShowsTheWayToTheNextStepAndTheTopPastIt) {
  struct Case {
    int Point;
    int Next;  // the reward's id, 0 for none
    std::string Step, Shown;
    float Fill;
    int Percentage;
  };
  // Fill and percentage measure against the top step, 300, and not against the next one: 3 of 300
  // is 0.01, 150 of 300 is 0.5. Past the top the shown points stop at 300 and the fill at 1, while
  // the percentage goes on, so 600 gives 200. A step reached exactly counts as reached: at 300 no
  // next reward is left, and the name stays that of the last step.
  const Case cases[] = {
      {0, 1121, "A1", "0", 0, 0},        {3, 1121, "A1", "3", 0.01f, 1},     {150, 1131, "A2", "150", 0.5f, 50},
      {300, 0, "A3", "300", 1, 100},     {600, 0, "A3", "300", 1, 200},
  };
  const auto ladder = LadderOf(1);
  EXPECT_EQ(DetailIds(ladder), (Array<int>{1121, 1131, 1111}));
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Point);
    const auto progress = ProgressOf(ladder, each.Point);
    // Next is null once the top is reached, which the table writes as 0.
    EXPECT_EQ(progress.Next ? progress.Next->Id : 0, each.Next);
    EXPECT_EQ(progress.StepName, each.Step);
    EXPECT_EQ(progress.Top, 300);
    EXPECT_EQ(std::to_string(progress.Shown), each.Shown);
    EXPECT_NEAR(progress.Fill, each.Fill, 0.001f);
    EXPECT_EQ(progress.Percentage, each.Percentage);
  }
}

TEST_F(RaidLocalPoints, TheStepsNotReachedComeFirstAndEachRowKnowsItsMark) {
  const LocalPoints points = {{1, 250}, {2, 80}, {4, 300}};
  const auto ladder = LadderOf(1);
  // The callback gets a step's points and tells whether it is reached. With 250 the step at 300
  // moves to the front, and the reached ones follow in their old order, 100 then 200.
  EXPECT_EQ(DetailIds(UnreachedFirst(ladder, [](int step) { return 250 >= step; })),
            (Array<int>{1111, 1121, 1131}));
  // The ladder itself keeps its order, so index 1 is still the step at 200 and index 2 the one at
  // 300. Boss 1's own 250 decides here; boss 4's 300 does not help.
  EXPECT_TRUE(IsReceived(*ladder[1], points, false));
  EXPECT_FALSE(IsReceived(*ladder[2], points, false));

  // The ladder of all three counts the lowest: boss 2's 80.
  const auto all = RaidBossLocalPointGroupMaster::GetBossesAllMinBonusDetailMasters(points.Keys());
  EXPECT_TRUE(IsReceived(*all[0], points, true));
  EXPECT_FALSE(IsReceived(*all[1], points, true)) << "one heroine short of 100 holds the step back";
  // The target is the first step above the lowest points: 80 is past 50 but short of 100, so
  // reward 1921 is shown. Once all are passed the last one stays, with the flag set.
  const auto [shown, complete] = RaidBossLocalPointListPresenter::AllBossTarget(all, 80);
  EXPECT_EQ(shown->Id, 1921);
  EXPECT_FALSE(complete);
  const auto [last, done] = RaidBossLocalPointListPresenter::AllBossTarget(all, 250);
  EXPECT_EQ(last->Id, 1931);
  EXPECT_TRUE(done);
}

TEST_F(RaidLocalPoints, TheArrowsStepOverIdsThatAreNoHeroineOfTheEvent) {
  // Group 16 belongs to the other event and group 19 has several bosses, so neither adds an id.
  const Array<int> ids = RaidBossLocalPointGroupMaster::GetSingleBossIds(7);
  EXPECT_EQ(ids, (Array<int>{1, 2, 4})) << "group 13's boss has no row";
  // The arrow moves along the list and not by number, so 4 follows 2.
  EXPECT_EQ(NeighbourBossId(ids, 2, +1), 4);
  EXPECT_EQ(NeighbourBossId(ids, 4, -1), 2);
  // At either end the same id comes back; the arrows do not wrap round.
  EXPECT_EQ(NeighbourBossId(ids, 4, +1), 4);
  EXPECT_EQ(NeighbourBossId(ids, 1, -1), 1);
}

// The banner row stands in the middle of its viewport while its cells fit, and scrolls from the padding otherwise.
TEST(RaidBossBanners, AShortRowIsCentredAndALongOneScrolls) {
  struct Case {
    float Viewport, Item;
    int Count;
    float Padding, Left;
    bool Scrolls;
  };
  const Case cases[] = {
      {1800, 600, 2, 0, 288, false},   // 1224 of 1800: 576 to share
      {1800, 600, 3, 0, 0, true},      // 1848 of 1800
      {1848, 600, 3, 0, 0, true},      // exactly full: nothing to centre, and it scrolls
      {1800, 600, 1, 20, 600, false},  // the layout's padding stays on either side
      {1800, 560, 2, 0, 328, false},   // narrower art, narrower cells
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Viewport << " " << each.Item << " x" << each.Count);
    // 24 is the gap between cells, so a row is count times item plus 24 for each gap: 3 × 600 + 48
    // = 1848. A row that fits gets half of the rest on its left, as 1800 − 1224 = 576 gives 288.
    const auto place = RaidBossSelectListView::PlaceRow(each.Viewport, each.Item, 24, each.Count, each.Padding);
    EXPECT_FLOAT_EQ(place.LeftPadding, each.Left);
    EXPECT_EQ(place.Scrolls, each.Scrolls);
  }
}

// Holds no rows of its own; a test that reads tables fills them first.
class RaidSpecial : public MasterTest {};

TEST_F(RaidSpecial, TheGaugeShowsTheWayToTheNextChallengeOrTheItemHeld) {
  // Stock 1's limit is so high that it counts as none, while stock 2 has a real ceiling of 300.
  // The gauge works differently for the two.
  Fill<StockMaster>("Id MaxAmount", R"([1, 999999999], [2, 300])");
  Fill<EventMaster>("Id Type StockId StockAmountPerUse", R"([1, "Raid", 1, 100], [2, "Raid", 2, 100],
                                                            [3, "Raid", 1, 0])");
  struct Case {
    int Event, Held, Count, Maximum;
  };
  // Without a ceiling the gauge shows what is left over after whole challenges: 250 at 100 each
  // leaves 50 of 100. With one it shows all that is held, 120 of 300. Event 3 has a price of 0,
  // which must not be divided by, so it gives the amount held with a maximum of 0.
  const Case cases[] = {{1, 250, 50, 100}, {2, 120, 120, 300}, {3, 250, 250, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Event);
    const auto share =
        RaidSpecialGauge::ShareOf(*EventMaster::Get(each.Event), *StockMaster::Get(EventMaster::Get(each.Event)->StockId),
                                  each.Held);
    EXPECT_EQ(share, std::make_pair(each.Count, each.Maximum));
  }
}

TEST_F(RaidSpecial, TheCautionFiresOnceEachTimeTheItemRisesToAChallenge) {
  // Carries the last amount from one asking to the next.
  int seen = 0;
  // Amounts that the successive askings find, with a challenge at 5.
  const std::pair<int, bool> askings[] = {{3, false}, {5, true}, {9, false}, {4, false}, {12, true}, {12, false}};
  for (const auto& [amount, shows] : askings) {
    SCOPED_TRACE(amount);
    // It fires only when the last amount was below 5 and the new one is not: 3 to 5 does, 5 to 9
    // does not. The fall to 4 is stored too, and that arms it again for 12.
    EXPECT_EQ(RaidSpecialCautionPopup::HasNewlyReached(seen, amount, 5), shows);
    EXPECT_EQ(seen, amount);
  }
}

TEST_F(RaidSpecial, TheCautionCountsTheChallengesThatItsGaugeDoesNotShow) {
  Fill<StockMaster>("Id MaxAmount", R"([1, 999999999], [2, 300])");
  Fill<EventMaster>("Id Type StockId StockAmountPerUse", R"([1, "Raid", 1, 5], [2, "Raid", 2, 100])");
  struct Case {
    int Event, Held;
    const char* Challenges;
    const char* ToNext;
  };
  // Held divided by the price gives the challenges, and the price less the remainder gives the
  // points still missing: 7 at 5 each is one challenge with 2 over, so 3 to go. An exact multiple
  // asks for a full price again, as with 50 and 5.
  const Case cases[] = {
      {1, 50, "10回分", "あと5Pt"},  // whole challenges: the gauge is empty and the words say what it holds
      {1, 7, "1回分", "あと3Pt"},
      {1, 5, "1回分", "あと5Pt"},
      {2, 120, "1回分", ""},  // with a ceiling the gauge is the item held of the most
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Event << " " << each.Held);
    const auto& event = *EventMaster::Get(each.Event);
    const auto wording = RaidSpecialCautionPopup::WordingOf(event, StockMaster::Get(event.StockId).Get(), each.Held);
    EXPECT_THAT(wording.Challenges, testing::HasSubstr(each.Challenges));
    // The words must not say that the gauge has filled, because at a whole number of challenges it
    // stands empty.
    EXPECT_THAT(wording.Challenges, testing::Not(testing::HasSubstr("ゲージが溜まりました")));
    // A search for an empty text would match any wording, so the case without one is compared
    // whole.
    if (*each.ToNext) {
      EXPECT_THAT(wording.ToNext, testing::HasSubstr(each.ToNext));
    } else {
      EXPECT_EQ(wording.ToNext, "");
    }
  }
}

TEST_F(RaidSpecial, TheResultPaysTheLinesTheDamagePassedAndPicksItsView) {
  // Row 5 lies within the damage dealt but belongs to another boss, so it shows up if the rows are
  // not filtered by boss.
  Fill<RaidBossHpBonusMaster>("Id AggregationId Hp Name",
                              R"([1, 9, 800, "a"], [2, 9, 500, "b"], [3, 9, 300, "c"], [4, 9, 0, "d"], [5, 8, 400, "x"])");
  const auto boss = New<RaidBossInfo>();
  boss->BossId = 9;
  boss->Hp = 300;  // after a live of 500 from 800
  const auto ids = [](const auto& rows) { return rows.Select([](const auto& row) { return row->Id; }); };
  // A line exactly at the HP left is passed; one exactly at the HP before is not.
  EXPECT_EQ(ids(RaidResultViewBase::CrossedBonuses(*boss, 500)), (Array<int>{2, 3}));
  // The next live takes the last 300. The line at 300 was passed by the live before and is not
  // paid twice.
  boss->Hp = 0;
  EXPECT_EQ(ids(RaidResultViewBase::CrossedBonuses(*boss, 300)), (Array<int>{4}));

  Fill<EventMaster>("Id Type StockId", R"([1, "Raid", 0], [2, "Raid", 815])");
  EventRaidData plain;
  EventRaidData withPoints;
  withPoints.LocalPointInfo = New<RaidBossLocalPoint>();
  // An event without an item uses view 0, one with an item view 1, and one with an item and local
  // points in the result view 2.
  EXPECT_EQ(LiveResultEventRaidModule::ViewFor(*EventMaster::Get(1), plain), 0);
  EXPECT_EQ(LiveResultEventRaidModule::ViewFor(*EventMaster::Get(2), plain), 1);
  EXPECT_EQ(LiveResultEventRaidModule::ViewFor(*EventMaster::Get(2), withPoints), 2);
}

}  // namespace
}  // namespace Game
