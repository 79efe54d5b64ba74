/*
 * Checks what the gacha, shop and login bonus tables derive from a handful of rows. A test fills
 * the tables it needs from short row texts, calls the query methods and compares ids, amounts or
 * wording with literal values. Filling a table again replaces its rows, so the later half of a
 * test sees just the newest fill. The gacha tests start from the rows of a shared fixture, while
 * the shop and login tests bring their own. Where time matters, a test passes the moment in or
 * sets the current time first.
 */
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/gacha/box_gacha_master.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/charge_limit_master.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/mileage_master.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/profile/login_bonus_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using Weights = Map<int, int>;

/// The three-star cards 1 and 2 are pick-ups and 3 and 4 the others. The rest do not qualify.
class GachaMasters : public MasterTest {
 protected:
  GachaMasters() {
    FillCards();
    // Card 3 qualifies with attribute 7 and card 5 fails with 1, against the gacha's 3. Card 7 is
    // like card 4 except that it starts a day after the gacha does.
    Fill<CardMaster>("Id Rarity Character GachaCardAttribute CardName StartDate",
                     R"([1, 3, 11, 3, "One"], [2, 3, 12, 3, "Two"],
        [3, 3, 11, 7], [4, 3, 11, 3], [5, 3, 11, 1], [6, 4, 21, 3, "Six"], [7, 3, 11, 3, "", "2030-01-02"])");
    // Cards 1 and 2 have rates of their own. The row with card id 0 holds 90 for the other cards
    // of the table together, so cards 3 and 4 split it.
    Fill<GachaTableMaster>("Id TableId CardId Rate", "[1, 1, 1, 5], [2, 1, 2, 5], [3, 1, 0, 90], [4, 2, 6, 1]");
    Fill<GachaTableRateMaster>("Id Rates RarityIds", "[1, [100, 0], [3, 4]]");
    Fill<GachaMaster>(
        "Id Type GachaCardAttribute StartDate TableRates TableIds Name PickUpCards",
        R"([1, "Guaranteed", 3, "2030-01-01", [1], [1, 2], "a【b】c【d】e", [1, 2, 3, 6]], [2, "FesRoulette"])");
  }

  static Weights ByCard(const Array<WeightedCard>& table) {
    return table.ToMap([](const auto& entry) { return entry.Card->Id; },
                       [](const auto& entry) { return entry.Weight; });
  }
};

TEST_F(GachaMasters, PickUpMultipliersTakeTheirWeightFromTheOtherCards) {
  const auto gacha = GachaMaster::Get(1);
  // The four weights add up to 200 whatever the multiplier: 10 + 10 + 90 + 90 here, 20 + 20 + 80 +
  // 80 when it is 2.
  EXPECT_EQ(ByCard(gacha->GetTable(1, 3, 1)), (Weights{{1, 10}, {2, 10}, {3, 90}, {4, 90}}));
  EXPECT_EQ(ByCard(gacha->GetTable(1, 3, 2)), (Weights{{1, 20}, {2, 20}, {3, 80}, {4, 80}}));
  // At 11 the pick-ups alone reach 220, more than the 200 to share out. The others stop at 0
  // instead of turning negative.
  EXPECT_EQ(ByCard(gacha->GetTable(1, 3, 11)), (Weights{{1, 110}, {2, 110}, {3, 0}, {4, 0}}));
  EXPECT_EQ(ByCard(gacha->GetTable(1, 2, 2)), (Weights{{1, 10}, {2, 10}}));
  EXPECT_EQ(Ids(CardMaster::Where([&](const auto& card) { return gacha->IsCardAvailable(card); })),
            (Array<int>{1, 2, 3, 4}));
}

TEST_F(GachaMasters, AGuaranteedSlotDropsOwnedCardsUntilAllAreOwned) {
  const auto tableFor = [](const Array<int>& owned) {
    return ByCard(GachaMaster::Get(1)->GetTable(1, 3, owned.Select(CardMaster::Get)));
  };
  // The table is worked out anew for the cards that are left, not just cut down: cards 2 and 4 get
  // 5 and 85, where the full table gives them 10 and 90.
  EXPECT_EQ(tableFor({1, 3}), (Weights{{2, 5}, {4, 85}}));
  // With every card owned nothing would be left to draw, so the full table comes back.
  EXPECT_EQ(tableFor({1, 2, 3, 4}), (Weights{{1, 10}, {2, 10}, {3, 90}, {4, 90}}));
  EXPECT_THROW(GachaMaster::Get(2)->GetTable(1, 3, CardMaster::GetList()), InvalidOperationError);
}

TEST_F(GachaMasters, RoulettesAndBuffsShiftRatesBetweenSlots) {
  Fill<GachaTableRateMaster>("Id Rates RarityIds", "[1, [80, 17, 3], [3, 2, 4]], [2, [10, 10, 5]]");
  Fill<GachaRouletteMaster>(
      "Id Type TargetId EffectValue",
      R"([1, "RarityUp", 2, 2], [2, "RarityUp", 2, 5], [3, "PickUpUp", -1, 3], [4, "PickUpUp", 1, 2],)"
      R"([5, "RarityUp", -1, 2])");
  const auto modified = [](int table, const Array<int>& prizes) {
    return GachaTableRateMaster::Get(table)->GetModifiedRates(prizes.Select(GachaRouletteMaster::Get));
  };
  // Prize 1 doubles the slot at index 2 from 3 to 6, and the extra 3 comes out of the first slot,
  // 80 to 77. Prize 3 lifts pick-ups and leaves these rates alone.
  EXPECT_EQ(modified(1, {1, 3}), (Array<int>{77, 17, 6}));
  // Lifts of the same slot multiply: 3 * 2 * 5 = 30, and the extra 27 leaves 53 of the 80.
  EXPECT_EQ(modified(1, {1, 2}), (Array<int>{53, 17, 30}));
  // The lifted slot goes from 5 to 25 and needs 20 more. The first slot can give just 10, so the
  // second gives the other 10 and neither falls below 0.
  EXPECT_EQ(modified(2, {2}), (Array<int>{0, 0, 25}));
  // A lift for no slot in particular lifts the top rarity's, wherever the table puts it.
  EXPECT_EQ(modified(1, {5}), (Array<int>{77, 17, 6}));
  // Target -1 counts for every target and target 1 for itself alone, so the multiplier is 3 * 2 =
  // 6 for 1 and 3 for 2.
  EXPECT_EQ(GachaMaster::GetPickUpMultiplier(GachaRouletteMaster::GetList(), 1), 6);
  EXPECT_EQ(GachaMaster::GetPickUpMultiplier(GachaRouletteMaster::GetList(), 2), 3);

  Fill<FesGachaBuffEffectMaster>("Id EffectType Targets EffectAmounts", "[1, 1, [4], [1000]], [2, 1, [4], [50]]");
  const auto effects = FesGachaBuffEffectMaster::GetList();
  // The first effect on a rarity decides and the second adds nothing. An amount of 1000 makes 3 *
  // 1000 / 100 = 30, and the extra 27 takes all 17 of the two-star slot before 10 of the
  // three-star one.
  EXPECT_EQ(GachaTableRateMaster::Get(1)->GetFesBuffedRates(effects), (Array<int>{70, 0, 30}));
  // Reversed, the amount of 50 comes first: 3 * 50 / 100 is cut to 1, and the 2 set free go to the
  // two-star slot.
  EXPECT_EQ(GachaTableRateMaster::Get(1)->GetFesBuffedRates(effects.Reversed()), (Array<int>{80, 19, 1}));
}

TEST_F(GachaMasters, WordingFillsWhatItKnowsAndLeavesTheRest) {
  // The gacha name loses all from the first opening bracket to the last closing one, c included.
  // The rarity lists name a character once per card, so Aki stands there twice for cards 1 and 3,
  // while the other lists name each once. A placeholder without a value stays as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{GachaName2}:{SubBonusValue}", "ae:0"},
      {"{Rarity3Char} {Rarity4Char}", "★3Aki、Bel、Aki ★4Bel"},
      {"{RelationChars} {PickupNames} {UnitName}", "Aki、またはBel AkiとBel DawnとDusk"},
      {"{EventName}{GetStock}", "{EventName}{GetStock}"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(GachaMaster::Get(1)->ConvertGachaWording(text), expected);
  EXPECT_TRUE(GachaMaster::Get(1)
                  ->ConvertGachaWording("{Pickups45}")
                  .starts_with("★3[One]<indent=45%>Aki Ono</indent>\n★3[Two]"));
  EXPECT_EQ(GachaMaster::Get(2)->ConvertGachaWording("{Pickups35}{PickupNames}"), "{Pickups35}{PickupNames}");
}

TEST_F(GachaMasters, FestivalTriggersAndBoxesGoByTheirSteps) {
  Fill<FesGachaBuffTriggerMaster>("Id TargetGacha TriggerAmount", "[1, 2, 0], [2, 2, 50], [3, 2, 100], [4, 1, 70]");
  // A trigger is picked before the amount reaches it: 40 already gives the one at 50, while 30
  // still gives the one at 0.
  EXPECT_EQ(FesGachaBuffTriggerMaster::GetNextTrigger(GachaMaster::Get(2), 40)->Id, 2);
  EXPECT_EQ(FesGachaBuffTriggerMaster::GetNextTrigger(GachaMaster::Get(2), 30)->Id, 1);
  // Gacha 2 takes its highest trigger as the maximum. Gacha 1 gives 0 in spite of its row at 70.
  EXPECT_EQ(GachaMaster::Select(FesGachaBuffTriggerMaster::GetGaugeMaxValue), (Array<int>{0, 100}));

  Fill<BoxGachaMaster>("Id TableIds", "[1, [10, 11]]");
  Fill<BoxGachaTableMaster>("Id TableId MaxCount", "[1, 10, 5], [2, 11, 6], [3, 99, 1]");
  EXPECT_EQ(BoxGachaMaster::Get(1)->GetStepRewards(1, 1), (Map<int, int>{{1, 5}}));
  // Step 7 lies past the two tables of the box, so the last one, 11, serves it.
  EXPECT_EQ(BoxGachaMaster::Get(1)->GetStepRewards(7, 3), (Map<int, int>{{2, 6}, {3, 1}}));
}

using ShopMasters = MasterTest;

TEST_F(ShopMasters, SpendingLimitsFollowTheAgeBracket) {
  Fill<ChargeLimitMaster>("Age ChageLimitYen", "[16, 5000], [20, 10000]");
  // An age in a row is the first one that its limit no longer covers: 15 falls under 5000, 16
  // already under 10000. From 20 on no row applies and the largest int stands for no limit.
  EXPECT_EQ((Array<int>{15, 16, 19, 20}.Select(ChargeLimitMaster::GetChargeLimitYen)),
            (Array<int>{5000, 10000, 10000, 2147483647}));
  EXPECT_EQ(ChargeLimitMaster::GetChargeLimitInfo(),
            "16歳未満：月額5,000円(税込)まで\n16歳以上20歳未満：月額10,000円(税込)まで\n20歳以上：上限なし");
  EXPECT_EQ(ChargeLimitMaster::GetChargeLimitInfo(20), "上限なし");

  Fill<ChargeLimitMaster>("Age ChageLimitYen", "[13, 0], [16, 5000], [20, 10000]");
  // For a given age just its own bracket is shown, with the amount coloured. The lower bound, 16,
  // is the age of the row before.
  EXPECT_EQ(ChargeLimitMaster::GetChargeLimitInfo(18),
            "16歳以上20歳未満：<color=#d932d9>月額10,000円(税込)</color>まで");
}

TEST_F(ShopMasters, PricesStepUpAndCampaignsScaleWithinTheirTerm) {
  // The row of category 2 starts at 3, so a lookup that mixed the categories would give 99 for the
  // third recovery.
  Fill<VoltageRecoverMaster>("Id Category MinRecoveredCount DiamondAmount",
                             "[1, 1, 1, 10], [2, 1, 4, 20], [3, 1, 6, 50], [4, 2, 3, 99]");
  EXPECT_EQ(VoltageRecoverMaster::GetByCount(StaminaCategory::Voltage, 3)->DiamondAmount, 10);
  EXPECT_EQ(VoltageRecoverMaster::GetByCount(StaminaCategory::Voltage, 4)->DiamondAmount, 20);
  // Counts how far the next price step is: from 2 to the step at 4, and below from 4 to the step
  // at 6.
  EXPECT_EQ(VoltageRecoverMaster::GetRemainingCount(StaminaCategory::Voltage, 2), 2);
  EXPECT_EQ(VoltageRecoverMaster::GetRemainingCount(StaminaCategory::Voltage, 4), 2);

  Fill<CampaignMaster>("Category Rate EndDate", R"(["Mileage", 1.5, "2030-02-01"])");
  // 7 * 1.5 = 10.5 is cut to 10. The end date itself still belongs to the campaign, and one tick
  // later the value is left as it is.
  EXPECT_EQ(GetValue(CampaignCategory::Mileage, At("2030-02-01"), 7), 10);
  EXPECT_EQ(GetValue(CampaignCategory::Mileage, At("2030-02-01").AddTicks(1), 7), 7);
}

TEST_F(ShopMasters, AShopsTermAndCurrenciesComeFromItsItems) {
  Fill<ExchangeMaster>("Id", "[1], [2]");
  Fill<ExchangeItemMaster>(
      "Id Exchange StartDate EndDate RequiredStockId1 RequiredAmount1 RequiredStockId2 RequiredAmount2",
      R"([1, 1, "2030-01-01", "2030-01-05", 7, 1], [2, 1, "2030-01-09", "2030-01-20", 8, 0, 9, 5], [3, 1, "2030-01-09", "2030-01-15", 9, 1])");
  // The term runs from the earliest start to the latest end of the items, so the shop stays valid
  // on the 7th, between item 1 and the next two. Shop 2 has no items and no valid term.
  EXPECT_EQ(Ids(ExchangeMaster::Where([](const auto& shop) { return shop->IsValidTerm(At("2030-01-07")); })),
            Array<int>{1});
  EXPECT_EQ(ExchangeMaster::Get(1)->EndDate(), At("2030-01-20"));
  // Stock 9 is asked for by two items but listed once. Stock 8 has a required amount of 0 and does
  // not count.
  EXPECT_EQ(ExchangeMaster::Get(1)->GetRequiredStocks(), Array<int>{9});
}

using LoginBonusMasters = MasterTest;

TEST_F(LoginBonusMasters, AnEventReplacesOnlyTheDaysThatItDefines) {
  Fill<LoginBonusMaster>("Id", "[1]");
  // The days are stored out of order and must come back by sequence. The last row belongs to
  // another bonus and must not show up.
  Fill<LoginBonusItemMaster>("LoginBonus Sequence Rewards", "[1, 3, [3]], [1, 1, [1]], [1, 2, [2]], [2, 4, [4]]");
  // The row with event id 0 must not replace day 1 when no event is on, which is what an id of 0
  // asks for.
  Fill<EventLoginBonusItemMaster>("LoginBonus EventId Sequence Rewards", "[1, 5, 2, [52]], [1, 0, 1, [9]]");
  const auto rewardsFor = [](int eventId) {
    return LoginBonusMaster::Get(1)->GetItems(eventId).SelectMany(
        [](const auto& day) { return day->RewardsPrimaryKey; });
  };
  EXPECT_EQ(rewardsFor(0), (Array<int>{1, 2, 3}));
  EXPECT_EQ(rewardsFor(5), (Array<int>{1, 52, 3}));
}

TEST_F(LoginBonusMasters, EachMileageRankIsKnownAgainByItsBonus) {
  for (const MileageRank rank : EnumValues<MileageRank>()) {
    // A rank without a bonus type falls back to Common. As Common maps to a single rank, at most
    // one rank can lack a type and still pass.
    EXPECT_EQ(ToMileageRank(ToLoginBonusType(rank).value_or(LoginBonusType::Common)), rank) << ToString(rank);
  }
  EXPECT_EQ(ToMileageRank(LoginBonusType::Campaign), MileageRank::Normal);
}

TEST_F(LoginBonusMasters, ABonusTakesTheDaysOfTheLastOpenEventOfItsKind) {
  Fill<LoginBonusMaster>("Id Type", R"([1, "EventPoker"], [2, "EventRaid"], [3, "Common"])");
  Fill<EventMaster>("Id Type StartDate EndDate", R"([4, "Poker", "2030-01-01", "2030-01-20"],
      [5, "Poker", "2030-01-05", "2030-01-20"], [6, "Raid", "2030-01-15", "2030-01-20"], [7, "Bingo", "2030-01-01"],
      [8, 8, "2030-01-09", "2030-01-20"])");
  const struct {
    int Bonus;
    const char* Now;
    // Events 4 and 5 overlap on the 10th and the later start wins. The result is 0 when no event
    // of the kind is open.
    int Event;
  } cases[] = {{1, "2030-01-10", 5}, {1, "2030-01-03", 4}, {1, "2030-01-21", 0},
               {2, "2030-01-10", 0}, {2, "2030-01-16", 6}, {3, "2030-01-10", 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(LoginBonusMaster::Get(each.Bonus)->GetEventId(At(each.Now)), each.Event) << each.Bonus << " " << each.Now;
  }
  // An event whose type has no login bonus of its own, as a type added after these, is passed over.
  SetNow("2030-01-16");
  EXPECT_EQ(LoginBonusMaster::Get(2)->GetEventId(), 6);
}

}  // namespace
}  // namespace Game
