/*
 * Fills small master tables and checks two calculations on them: which draw buttons a gacha offers
 * for a player's counts, and which percentages its rate sheet shows. The button test sends each
 * row of a table through Plan, which builds a status, lets GachaStanding plan the buttons and
 * flattens them to tuples. The rate test hands weighted card tables to GachaRateSheet::Compute and
 * reads back bands and member lists. Both fixtures fill their tables in the constructor, so the
 * rows exist before a test body looks up an id.
 */
#include "game/gacha/top/gacha_draw_buttons.h"

#include "game/gacha/top/gacha_rates.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class GachaButtons : public MasterTest {
 protected:
  GachaButtons() {
    FillCards();
    Fill<StockMaster>("Id", "[1], [2], [9902]");
    // 1 normal, 2 step-up, 3 audition, 4 guaranteed.
    Fill<GachaMaster>("Id Type StepLoopCount", "[1, 0, 0], [2, 1, 0], [3, 2, 3], [4, 3, 0]");
    // Draws 13 and 14 both give one card for stock 9902, so they compete for a single button: 14
    // costs 1 and may be drawn once, 13 costs 5 and may be drawn twice.
    Fill<GachaDrawMaster>("Id Gacha DrawAmounts Stock StockAmount DrawLimit",
                          // Normal: one and ten; two ones of one price that differ in cost and limit.
                          "[11, 1, [1], 2, 300, 0], [12, 1, [9, 1], 2, 3000, 0],"
                          "[13, 1, [1], 9902, 5, 2], [14, 1, [1], 9902, 1, 1],"
                          // Step-up: three steps of ten.
                          "[21, 2, [9, 1], 2, 1500, 1], [22, 2, [9, 1], 2, 2500, 1], [23, 2, [9, 1], 2, 3000, 1],"
                          // Audition: ten free draws; one never offered.
                          "[31, 3, [9, 1], 2, 3000, 10], [32, 3, [1], 2, 300, 0],"
                          "[41, 4, [9, 1], 2, 3000, 1]");
  }

  // The tuple's order must match Buttons below. An audition count is stored under the gacha's id
  // only when one is passed, so the other types are planned without any.
  static Array<std::tuple<int, int, int, bool>> Plan(int gachaId, Map<int, int> limitCounts,
                                                     Ref<Shared::GachaAuditionCount> audition = nullptr) {
    const auto status = New<Shared::GachaStatus>();
    status->LimitCounts = std::move(limitCounts);
    if (audition) status->AuditionCounts.Set(gachaId, audition);
    return GachaStanding(GachaMaster::Get(gachaId), status).PlanButtons().Select([](const GachaButtonPlan& plan) {
      return std::tuple(plan.Target->Id, plan.DrewLimitCount, plan.StepCount, plan.CanDraw);
    });
  }

  static Ref<Shared::GachaAuditionCount> Audition(int limitCount, int auditionCount) {
    const auto count = New<Shared::GachaAuditionCount>();
    count->LimitCount = limitCount;
    count->AuditionCount = auditionCount;
    return count;
  }
};

using Buttons = Array<std::tuple<int, int, int, bool>>;  // draw, drawn under its limit, step, can be pressed

TEST_F(GachaButtons, EachTypeOffersItsOwnButtons) {
  struct Case {
    const char* what;
    int gacha;
    Map<int, int> limitCounts;
    Ref<Shared::GachaAuditionCount> audition;
    Buttons expected;
  };
  // With 14 drawn once its limit is reached and 13 takes its place; with 13 drawn twice as well,
  // 14 returns but cannot be pressed. For the audition, 10 draws meet the DrawLimit of 10 and
  // remove the button, while a LimitCount of 3 meets the StepLoopCount of 3 and leaves it visible
  // but disabled.
  const Case cases[] = {
      {"normal: one button for each amount and stock, the cheaper of a pair first",
       1,
       {},
       nullptr,
       {{11, 0, 0, true}, {12, 0, 0, true}, {14, 0, 0, true}}},
      {"normal: the one still drawable wins over the cheaper",
       1,
       {{14, 1}},
       nullptr,
       {{11, 0, 0, true}, {12, 0, 0, true}, {13, 0, 0, true}}},
      {"normal: a spent option stays, and cannot be pressed",
       1,
       {{13, 2}, {14, 1}},
       nullptr,
       {{11, 0, 0, true}, {12, 0, 0, true}, {14, 1, 0, false}}},
      {"step-up: the first step", 2, {}, nullptr, {{21, 0, 1, true}}},
      {"step-up: step 1 done, step 2 with the steps so far plus one", 2, {{21, 1}}, nullptr, {{22, 0, 2, true}}},
      {"step-up: every step done offers nothing", 2, {{21, 1}, {22, 1}, {23, 1}}, nullptr, {}},
      {"audition: draws left; no limit never gets a button", 3, {}, Audition(0, 4), {{31, 0, 4, true}}},
      {"audition: its draws used up hide it", 3, {}, Audition(1, 10), {}},
      {"audition: every cycle adopted", 3, {}, Audition(3, 2), {{31, 0, 2, false}}},
      {"guaranteed: within its limit", 4, {}, nullptr, {{41, 0, 1, true}}},
      {"guaranteed: spent", 4, {{41, 1}}, nullptr, {}},
  };
  for (const auto& [what, gacha, limitCounts, audition, expected] : cases)
    EXPECT_EQ(Plan(gacha, limitCounts, audition), expected) << what;
}

class GachaRates : public MasterTest {
 protected:
  GachaRates() {
    FillCards();
    Fill<RarityMaster>("Id Value RarityName", R"([2, 2000, "★2"], [3, 3000, "★3"], [35, 3500, "★3"], [4, 4000, "★4"])");
    Fill<CardMaster>("Id CardName Character Attribute Rarity StartDate",
                     R"([1, "One", 11, 1, 2, "2024-01-01 00:00:00"], [2, "Two", 12, 2, 2, "2024-01-01 00:00:00"],
                        [3, "Three", 21, 1, 4, "2024-01-01 00:00:00"], [4, "Four", 11, 1, 3, "2024-01-01 00:00:00"],
                        [5, "Five", 12, 2, 35, "2024-02-01 00:00:00"])");
    // Rates and RarityIds run in parallel: row 1 gives 97 to rarity 2 and 3 to rarity 4.
    Fill<GachaTableRateMaster>("Id Rates RarityIds", "[1, [97, 3], [2, 4]], [2, [399, 1], [3, 2]]");
    // Rate is a weight within its own TableId, not a percentage. Table 3 mixes rarities 3 and 35,
    // which share the name ★3.
    Fill<GachaTableMaster>("Id TableId CardId Rate",
                           "[1, 1, 1, 1], [2, 1, 2, 1], [3, 2, 3, 1],"
                           "[4, 3, 4, 1], [5, 3, 5, 1], [6, 4, 1, 1599], [7, 4, 2, 0]");
    Fill<GachaMaster>("Id Type", "[1, 0]");
  }
};

TEST_F(GachaRates, AreTheServersRatesRoundedAwayFromZero) {
  const auto gacha = GachaMaster::Get(1);
  // The table ids pair with the rates by position: 97 goes to table 1 and 3 to table 2. The sheet
  // lists the highest rarity first, the reverse of the order in the row.
  const auto sheet = GachaRateSheet::Compute(gacha, GachaTableRateMaster::Get(1), {1, 2}, {}, false);
  ASSERT_EQ(sheet.Bands.Count(), 2);
  EXPECT_EQ(sheet.Bands[0].Stars, "★★★★");
  EXPECT_FLOAT_EQ(sheet.Bands[0].Percent, 3);
  EXPECT_EQ(GachaRateSheet::FormatBand(sheet.Bands[1].Percent), "97%");
  ASSERT_EQ(sheet.MemberLists.Count(), 2);
  EXPECT_EQ(sheet.MemberLists[0].Rarity->Id, 4);
  EXPECT_EQ(sheet.MemberLists[1].Cards.Select([](const auto& member) { return member.Card->Id; }), (Array<int>{1, 2}));
  // Cards 1 and 2 have equal weights, so each gets half of the 97.
  EXPECT_FLOAT_EQ(sheet.MemberLists[1].Cards[0].Percent, 48.5f);

  // 1 of 1600 is 0.0625, and 1 of 400 0.25: both round up.
  EXPECT_FLOAT_EQ(GachaRateSheet::Percentage(1, 1600, 3), 0.063f);
  // Both quotients are exact in binary and so are true ties; rounding half to even would give
  // 0.062 and 0.2 instead.
  EXPECT_EQ(GachaRateSheet::FormatBand(GachaRateSheet::Percentage(1, 400, 1)), "0.3%");
  EXPECT_EQ(GachaRateSheet::FormatBand(3.5f), "3.5%");

  // Two rarities of one band: one line with both, two member lists, the newer first; a card of weight 0 is left out.
  const auto shared = GachaRateSheet::Compute(gacha, GachaTableRateMaster::Get(2), {3, 4}, {}, false);
  ASSERT_EQ(shared.Bands.Count(), 2);
  EXPECT_EQ(shared.Bands[0].Stars, "★★★+★★★");
  // 399 of 400 is 99.75, another tie that rounds up.
  EXPECT_EQ(GachaRateSheet::FormatBand(shared.Bands[0].Percent), "99.8%");
  EXPECT_EQ(shared.MemberLists.Select([](const auto& list) { return list.Rarity->Id; }), (Array<int>{35, 3, 2}));
  EXPECT_EQ(shared.MemberLists[2].Cards.Count(), 1);
}

}  // namespace
}  // namespace Game
