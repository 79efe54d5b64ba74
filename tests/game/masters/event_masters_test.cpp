/*
 * Checks the rules that event tables apply to their rows: phases and ranking days, overwritten
 * names, reward lists, and the special rules of raid, rave, slot, bingo and growth events. The
 * fixture supplies one raid and one slot event with their tallies, and each test adds the rows
 * that it needs before it queries them. Some tests refill the fixture's tables and so replace its
 * events or tallies. Methods that take no moment read the current time, which must be set before
 * they are called.
 */
#include <cctype>

#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/events/growth_board_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Tallies 1 and 2 both belong to raid event 1, and tally 3 to slot event 2. Just tally 1 names
// reward templates, number 5 for points and for rankings.
class EventMasters : public MasterTest {
 protected:
  EventMasters() {
    FillCards();
    Fill<StockMaster>("Id", "[7]");
    Fill<EventMaster>(
        "Id Type StartDate ReceptionCloseDate ResultAnnouncementDate EndDate Name StockId StockAmountPerUse",
        R"([1, "Raid", "2030-01-01 15:00", "2030-01-08 20:59", "2030-01-09", "2030-01-12", "First", 7, 3],
           [2, "Slot", "2030-02-01 15:00", "2030-02-08 14:00"])");
    Fill<EventAggregationBaseMaster>("Id Event EventPointRewardTemplateId EventRankingRewardTemplateId",
                                     "[1, 1, 5, 5], [2, 1], [3, 2]");
  }
};

TEST_F(EventMasters, EachMomentBelongsToOnePhase) {
  const auto event = EventMaster::Get(1);
  // The start belongs to the open phase, but the closing minute already counts as counting. The
  // end date is still part of the result phase, and a single tick later the event is over.
  const std::pair<const char*, const char*> cases[] = {
      {"2030-01-01 14:59", ""},         {"2030-01-01 15:00", "current open"}, {"2030-01-08 20:59", "current counting"},
      {"2030-01-09", "current result"}, {"2030-01-12", "current result"},     {"2030-01-12 00:00:00.0000001", ""}};
  for (const auto& [time, expected] : cases) {
    SetNow(time);
    std::string state = EventMaster::GetCurrentOrDefault() == event ? "current" : "";
    if (EventMaster::GetWithinAggregationOrDefault() == event) state += " open";
    if (event->IsCountingTerm()) state += " counting";
    if (event->IsResultTerm()) state += " result";
    EXPECT_EQ(state, expected) << time;
  }
}

TEST_F(EventMasters, DailyRankingsRunFromMidnightWithinThePlayTime) {
  const auto event = EventMaster::Get(1);
  // The first day starts with the event at 15:00 instead of midnight, and day 8 below stops at the
  // close of play at 20:59.
  EXPECT_EQ(event->GetDailyRankingDateTime(1), (Period{At("2030-01-01 15:00"), At("2030-01-01 23:59:59")}));
  EXPECT_EQ(event->GetDailyRankingDateTime(3), (Period{At("2030-01-03"), At("2030-01-03 23:59:59")}));
  EXPECT_EQ(event->GetDailyRankingDateTime(8), (Period{At("2030-01-08"), At("2030-01-08 20:59")}));
  // Day 7 of the slot event does not end at midnight but runs on to the close at 14:00 on the 8th.
  EXPECT_EQ(EventMaster::Get(2)->GetDailyRankingDateTime(7), (Period{At("2030-02-07"), At("2030-02-08 14:00")}));
}

TEST_F(EventMasters, NamesAreOverwrittenPerEventAndLogosForAll) {
  Fill<EventOverwriteMaster>("Id Event OverwriteType OverwriteData EndDate",
                             R"([1, 2, "EventName", "Other"], [2, 1, "EventName", "Secret", "2030-01-05"],
      [3, 1, "EventName", null], [4, 2, "EventLogo", "special"])");
  // An overwrite holds through its end date. After it the event's own name returns, since row 3
  // has no text to offer and is passed over.
  EXPECT_EQ(EventMaster::Get(1)->GetOverwriteEventTitle(At("2030-01-05")), "Secret");
  EXPECT_EQ(EventMaster::Get(1)->GetOverwriteEventTitle(At("2030-01-06")), "First");
  // The logo row belongs to event 2, yet event 1 shows it too.
  EXPECT_EQ(EventMaster::GetTitleLogoPath(1), "ondemand/event/event_1/special.png");
}

TEST_F(EventMasters, RewardListsMergeTemplatesWithOwnRows) {
  Fill<EventPointRewardMaster>("Id Aggregation RequiredPoint RewardId",
                               "[1, 1, 300, 1], [2, 1, 100, 2], [3, 2, 200, 3]");
  Fill<EventPointRewardTemplateMaster>("Id TemplateId RequiredPoint RewardId",
                                       "[1, 5, 300, 4], [2, 5, 101, 5], [3, 6, 200, 6]");
  // The range leaves out its lower end and includes its upper one: reward 2 at 100 is missing,
  // reward 5 at 101 is there. At 300 points the template's reward 4 comes before the tally's own
  // reward 1.
  EXPECT_EQ(Ids(EventPointRewardMaster::GetReachedRewards(1, 100, 300)), (Array<int>{5, 4, 1}));

  Fill<EventRankingRewardMaster>("Id Aggregation HighestRanking RewardId", "[1, 1, 10, 1]");
  Fill<EventRankingRewardTemplateMaster>("Id TemplateId HighestRanking RewardId", "[1, 5, 10, 2], [2, 5, 1, 3]");
  EXPECT_EQ(EventAggregationBaseMaster::Get(1)->GetEventRankingRewardMasters().Select(
                [](const auto& row) { return row->RewardId; }),
            (Array<int>{3, 1, 2}));
}

TEST_F(EventMasters, RaidBossesShowTheirStateAndOnlySpecialOnesCostStock) {
  Fill<RaidBossMaster>("Aggregation EventId Hp UseRandomUnitImage OverrideImageNumber", "[1, 1, 1000000, true, 3005]");
  Fill<RaidSpecialBossMaster>("GroupId EventId BossIds", "[1, 1, [2]]");
  // Tally 1 is a plain boss and has no stock cost at all. Tally 2 is listed as a special boss, so
  // it has a cost, but one without boost.
  EXPECT_FALSE(GetStockInfo(*EventAggregationBaseMaster::Get(1)));
  EXPECT_FALSE(GetStockInfo(*EventAggregationBaseMaster::Get(2))->CanUseBoost);

  const auto boss = RaidBossMaster::Get(1);
  // 4000 of 1000000 is 0.4 percent and shows as 1, so a boss that still has health does not read
  // as 0.
  EXPECT_EQ((Array<float>{500'000, 4000, 0}.Select([&](const auto& hp) { return boss->GetHpPercentageString(hp); })),
            (Array<std::string>{"50", "1", "0"}));
  // The boss keeps the picture chosen here and the path reads it afterwards. Passing 1 and 2 leads
  // to the override number 3005, and passing just 1 leads to unit 2, so the ids passed are not the
  // ones used.
  boss->SetRandomTextureId({1, 2});
  EXPECT_EQ(boss->GetTexturePath(4), "ondemand/event/raid_boss/raid_boss_3005_4.png");
  boss->SetRandomTextureId({1});
  EXPECT_EQ(boss->GetTexturePath(4), "ondemand/event/raid_boss/raid_boss_unit_2_4.png");
}

// What a tally's live spends, what its high score is called and whether the event has special score bonuses differ by
// the type's rules of its data; a type that registers none, as a new one, is read by the plain rules.
TEST_F(EventMasters, EachTypeReadsItsTalliesByItsOwnRules) {
  const struct {
    const char* Type;
    bool SpendsStock;
    const char* HighScoreName;
    bool HasSpecialScoreBonuses;
  } table[] = {{"Bingo", true, "Pt", false}, {"Medley", true, "Encore SetPt", false},
               {"Poker", true, "Pt", false}, {"Raid", false, "Pt", false},
               {"Slot", true, "Pt", false},  {"Growth", false, "Pt", false},
               {"Rave", true, "Pt", true},   {"8", true, "Pt", false}};
  // Filled once for all types, as is the set list in the loop, so a type that wrongly read another
  // type's table would fail its row.
  Fill<EventRaveRecordingBonusCardMaster>("Id Card BonusId", "[1, 1, 1]");
  for (const auto& row : table) {
    SCOPED_TRACE(row.Type);
    // A type given as a number must go in without quotes, as names are read as text.
    const std::string type = std::isdigit(row.Type[0]) ? row.Type : std::string("\"") + row.Type + "\"";
    // Each round replaces the single event and tally, so the lookups have to come after the fills.
    Fill<EventMaster>("Id Type StockId StockAmountPerUse", "[3, " + type + ", 7, 2]");
    Fill<EventAggregationBaseMaster>("Id Event AggregationType PointTypeName", R"([4, 3, "Highscore", "Pt"])");
    Fill<EventMedleySetlistMaster>("Aggregation Name", R"([4, "Encore Set"])");
    const auto tally = EventAggregationBaseMaster::Get(4);
    const auto cost = GetStockInfo(*tally);
    EXPECT_EQ(cost != nullptr, row.SpendsStock);
    // Types that spend nothing return null, so the amount is read only when there is a cost.
    if (cost) EXPECT_EQ(cost->UseAmount, 2);
    EXPECT_EQ(tally->GetName(), row.HighScoreName);
    EXPECT_EQ(EventMaster::Get(3)->GetSpecialScoreBonusMasters().Count(), row.HasSpecialScoreBonuses ? 1 : 0);
  }
}

TEST_F(EventMasters, LocalPointRewardsComeFromTheRightGroup) {
  using Group = RaidBossLocalPointGroupMaster;
  Fill<RaidBossMaster>("Aggregation EventId", "[1, 1], [2, 1], [3, 1], [4, 2]");
  Fill<Group>("GroupId BossIds", "[1, [1, 2, 3]], [2, [1]], [3, [4]]");
  Fill<RaidBossLocalPointBonusMaster>("Id Group LocalPoint", "[1, 1, 20], [2, 1, 10], [3, 2, 5]");
  Fill<RaidBossLocalPointBonusDetailMaster>("Id Bonus", "[4, 2], [3, 2], [2, 1], [1, 3]");

  // Boss 1 is alone in group 2, whose bonus 3 owns detail 1.
  EXPECT_EQ(Ids(Group::GetSingleBossBonusDetailMasters(1)), Array<int>{1});
  // Group 1 holds several bosses. Its bonuses come in id order, detail 2 first, and the details of
  // bonus 2 keep their stored order, 4 before 3.
  EXPECT_EQ(Ids(Group::GetMultiBossBonusDetailMasters(1)), (Array<int>{2, 4, 3}));
  // Here the lowest local point leads: bonus 2 at 10 with details 3 and 4 by id, then bonus 1 at
  // 20. Bosses 1 and 4 share no group, so the list below is empty.
  EXPECT_EQ(Ids(Group::GetBossesAllMinBonusDetailMasters({1, 2})), (Array<int>{3, 4, 2}));
  EXPECT_TRUE(Group::GetBossesAllMinBonusDetailMasters({1, 4}).IsEmpty());
  // Boss 4 is alone in its group as well but belongs to event 2.
  EXPECT_EQ(Group::GetSingleBossIds(1), Array<int>{1});
}

TEST_F(EventMasters, RaveTiersAndRecordingBonuses) {
  Fill<EventRaveClubTierMaster>("Id ClubId AudienceCount TopUserBorder",
                                "[1, 1, 0], [2, 1, 100], [3, 1, 1000, 10], [4, 2, 0]");
  EXPECT_EQ(EventRaveClubTierMaster::GetCurrentClubTier(1, 500, 1)->Id, 2);
  // The top tier needs 1000 in the audience and a rank of 10 or better. Rank 11 falls back to the
  // tier below, however large the audience.
  EXPECT_EQ(EventRaveClubTierMaster::GetCurrentClubTier(1, 2000, 10)->Id, 3);
  EXPECT_EQ(EventRaveClubTierMaster::GetCurrentClubTier(1, 2000, 11)->Id, 2);

  using BonusCard = EventRaveRecordingBonusCardMaster;
  Fill<EventRaveRecordingBonusMaster>("Id EffectValue", "[1, 1000], [2, 500]");
  Fill<BonusCard>("Id Card BonusId", "[1, 1, 1], [2, 2, 2], [3, 3, 9]");
  // Effect values are hundredths of a percent: 1000 + 500 gives 15. Below, 1001 * 1.15 = 1151.15
  // is cut to 1151.
  EXPECT_EQ(BonusCard::GetTotalEffectValue({1, 2}, true), 15.0f);
  EXPECT_EQ(BonusCard::GetRecordingBonusTotalEffectValue(1001, {1, 2}), 1151);
  // Card 3 points to bonus 9, which has no row, and gets an empty text instead of an error.
  EXPECT_EQ(BonusCard::Get(3)->GetScoreBonusText(), "");
}

TEST_F(EventMasters, SlotExtensionsAddUpUntilTheEventCloses) {
  Fill<SlotBonusTimeMaster>(
      "Event ExtendCount Stock StockAmount PointRate ExtendTime OwnedBonusCardPointRate ExtraTrainingExtendTime",
      "[2, 1, 7, 3, 1200, 600], [2, 2, 7, 5, 1400, 1200, 105, 30]");
  const auto extend = [](int count) {
    const auto result = SlotBonusTimeMaster::GetExtendDate(EventMaster::Get(2), count, 0, {.Cards = 1, .Stacks = 2});
    return std::tuple(result.Count, result.PercentageRate, result.EndDate, result.Costs.GetValueOrDefault(7));
  };

  SetNow("2030-02-08 13:00");
  // Without an extension there is no end date, no cost and a rate of -100.
  EXPECT_EQ(extend(0), std::tuple(0, -100, DateTime(), 0));
  // The times add up to 600 + 1200 seconds, plus 30 for each of the two stacks, which makes 31
  // minutes. The rate comes from the last row alone: 1400 + 105 is 150.5 percent, so 50 above
  // normal. The cost is 3 + 5.
  EXPECT_EQ(extend(2), std::tuple(2, 50, At("2030-02-08 13:31"), 8));
  // Past the last row its values repeat, 21 minutes and 5 stock each time. The third extension
  // reaches 13:52 and the fourth would pass 14:00, so the end is held there and the count stops at
  // 4, for 3 + 5 + 5 + 5 = 18.
  EXPECT_EQ(extend(9), std::tuple(4, 50, At("2030-02-08 14:00"), 18));
}

TEST_F(EventMasters, BingoPicturesCycleAndGrowthBoardsChangeByStretch) {
  Fill<BingoCardMaster>("Id MinCardNumber CardImageIDs", "[1, 1, [10, 11, 12]], [2, 5, []]");
  // Card 4 is three past the first, and with three pictures the cycle is back at 10. Card 5 falls
  // to the second row, whose empty list makes the path throw.
  EXPECT_EQ(BingoCardMaster::GetByCardNumber(BingoCardType::Normal, 4)->GetTexturePath(4),
            "ondemand/event/bingo/bingo_card_base_10.png");
  EXPECT_THROW(BingoCardMaster::GetByCardNumber(BingoCardType::Normal, 5)->GetTexturePath(5), Error);

  Fill<GrowthMapLayoutConfigMaster>("BackgroundChangeBlockIndexes BackgroundPrefabNames",
                                    R"([[0, 10, 25], ["a", "b"]])");
  // Block 10 already begins the second stretch. The third, from 25, has no name in the list and
  // gives an empty one.
  EXPECT_EQ((Array<int>{9, 10, 30}.Select(
                [](int block) { return GrowthMapLayoutConfigMaster::First()->GetBackgroundAssetFileName(block); })),
            (Array<std::string>{"a", "b", ""}));

  Fill<GrowthBattleEnemyMaster>("Id Aggregation Sequence BuffThreshold BuffValue DebuffThreshold DebuffValue",
                                "[1, 1, 1, [5000], [20], [1000], [-30]], [2, 2, 2], [3, 3, 9]");
  // The last sequence is looked up across the event, not the tally: enemy 1 is alone in tally 1,
  // but tally 2 of the same event goes on to sequence 2.
  EXPECT_EQ(Ids(GrowthBattleEnemyMaster::Where([](const auto& enemy) { return enemy->IsLastSequence(); })),
            (Array<int>{2, 3}));
  // Both thresholds include their own value: 5000 already adds 20 percent and 1000 already takes
  // 30 off, while 1001 lies between them and changes nothing.
  for (const auto& [total, multiplier] : Map<int, float>{{5000, 1.2f}, {1001, 1.0f}, {1000, 0.7f}}) {
    EXPECT_FLOAT_EQ(GrowthBattleEnemyMaster::Get(1)->GetMultiplier(0, total), multiplier);
  }
}

}  // namespace
}  // namespace Game
