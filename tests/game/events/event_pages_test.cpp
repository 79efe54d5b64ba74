#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/events/medley/event_medley.h"
#include "game/events/ranking/event_ranking_pages.h"
#include "game/events/rewards/event_reward_info.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/rave_masters.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class EventPages : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    Fill<EventAggregationBaseMaster>("Id Event AggregationType PointTypeName",
                                     R"([10, 1, "MainAddPoint", "Pt"], [11, 1, "DailyAddPoint", "日Pt"],
                                        [21, 1, "Highscore", "HS"], [22, 1, "Highscore", "HS"],
                                        [23, 1, "Highscore", "HS"], [24, 1, "Highscore", "HS"])");
    // Table order is not the set lists' order; one has ended, one has not begun.
    Fill<EventMedleySetlistMaster>("Aggregation Name RequiredPoint StartDate EndDate Order",
                                   R"([21, "B", 500, "2030-01-05", "2030-01-20", 2],
                                      [22, "A", 0, "2030-01-05", "2030-01-20", 1],
                                      [23, "old", 0, "2030-01-01", "2030-01-09", 0],
                                      [24, "later", 0, "2030-01-11", "2030-01-20", 0])");
    // The player holds one ticket of the two that a set list takes.
    Fill<EventMaster>("Id Type StartDate ReceptionCloseDate EndDate StockId StockAmountPerUse",
                      R"([1, "Medley", "2030-01-05", "2030-01-20", "2030-01-22", 811, 2])");
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Profile": {"Id": 5}, "Inventory": {"Stocks": {"811": 1}}})"));
  }
  void TearDown() override {
    Player::SetData(nullptr);
    MasterTest::TearDown();
  }

  static Ref<EventRankingInfo> Info(int rank) {
    const auto info = New<EventRankingInfo>();
    const auto row = New<EventRank>();
    row->Rank = rank;
    info->TopRankings.Add(row);
    return info;
  }
};

TEST_F(EventPages, RankingPagesFollowTheAnswerAndTheirTabChoicesGrowWithIt) {
  const auto tabs = New<EventRankingTabIndices>();
  const EventRankingCarouselGenerator::CommonRankings answer = {
      {{10, 0}, Info(1)}, {{11, 1}, Info(2)}, {{11, 2}, nullptr}, {{11, 3}, Info(4)}};
  const auto pages = EventRankingCarouselGenerator::GetCommonEventCarouselCellDataList(tabs, answer);
  ASSERT_EQ(pages.Count(), 4);
  EXPECT_EQ(pages[0]->RankingName, "Ptランキング");
  EXPECT_EQ(pages.Select([](const auto& page) { return page->DayNumber; }), (Array<int>{0, 1, 2, 3}));
  // Three tabs on every page; a ranking the server left out is an empty one.
  EXPECT_EQ(pages[2]->RankingDataLists.Select([](const auto& tab) { return tab.first; }),
            (Array<std::string>{"自分", "TOP20", "ボーダー"}));
  EXPECT_TRUE(pages[2]->RankingDataLists[1].second.IsEmpty());
  EXPECT_EQ(pages[3]->RankingDataLists[1].second.First().Rank, 4);
  EXPECT_EQ(pages[3]->RankingDataLists[1].second.First().PointTypeIconPath, "ondemand/event/point_type_icon/.png");

  // A return keeps the choices; a later answer with more pages gives each of them one.
  tabs->Values[1] = 2;
  auto more = answer;
  more.Add({21, 0}, Info(1));
  const auto again = EventRankingCarouselGenerator::GetCommonEventCarouselCellDataList(tabs, more);
  EXPECT_EQ(again.Count(), 5);
  EXPECT_EQ(tabs->Values, (Array<int>{0, 2, 0, 0, 0}));
  EXPECT_EQ(again.Last()->RankingName, "BHSランキング");
}

TEST_F(EventPages, SetListsOpenAtTheirPointsAndListInTheirOrderWhileInTerm) {
  SetNow("2030-01-10 12:00");
  SetlistRankingData data;
  data.EventPoint = 500;
  const auto best = New<EventRank>();
  best->Point = 91'000;
  best->Rank = 12;
  data.Ranks.Add(21, best);
  const auto models = EventMedleySelectCellModel::CreateCellModels(EventMaster::Get(1), data, false);
  // The one that has ended and the one that begins tomorrow are not listed.
  EXPECT_EQ(models.Select([](const auto& model) { return std::string(model.Setlist->Name); }),
            (Array<std::string>{"A", "B"}));
  // Exactly the points that it asks for open it; without tickets it stays shut all the same, unless forced.
  EXPECT_TRUE(models[1].IsUnlocked());
  EXPECT_EQ(models[1].RankInfo->Rank, 12);
  EXPECT_FALSE(models[0].RankInfo);
  EXPECT_FALSE(models[1].IsAffordable());
  data.EventPoint = 499;
  const auto short_ = EventMedleySelectCellModel::CreateCellModels(EventMaster::Get(1), data, false);
  EXPECT_FALSE(short_[1].IsUnlocked());
  const auto forced = EventMedleySelectCellModel::CreateCellModels(EventMaster::Get(1), data, true);
  EXPECT_TRUE(forced[1].IsUnlocked() && forced[1].IsAffordable());
  SetNow("2030-01-11 12:00");
  EXPECT_EQ(EventMedleySelectCellModel::CreateCellModels(EventMaster::Get(1), data, false).First().Setlist->Name,
            "later");
}

TEST_F(EventPages, RewardPagesComeForTalliesThatHaveBegunWithThePlayersStanding) {
  Fill<EventPointRewardMaster>("Id Aggregation RequiredPoint Category RewardId Amount",
                               R"([1, 10, 100, "Stock", 1, 5], [2, 21, 90000, "Stock", 1, 5])");
  Fill<EventRankingRewardMaster>("Id Aggregation LowestRanking HighestRanking Category RewardId Amount",
                                 R"([1, 10, 1, 10, "Stock", 1, 50])");
  const auto aggregations = EventRewardInfoExtractor::GetCurrentEventAggregations(*EventMaster::Get(1));
  // The set list that starts tomorrow is left out, though its tally has begun.
  EXPECT_EQ(aggregations.Select([](const auto& row) { return row->Id; }), (Array<int>{10, 11, 21, 22, 23}));

  EventRewardInfoExtractor::Ranks ranks;
  const auto mine = New<EventRank>();
  mine->Point = 1200;
  mine->Rank = 7;
  ranks.Add({10, 0}, mine);
  const auto pages = EventRewardInfoExtractor::GetInfoList(EventAggregationBaseMaster::Get(10), ranks);
  ASSERT_EQ(pages.Count(), 2);
  EXPECT_EQ(pages[0]->Type, EventRewardsType::Point);
  EXPECT_EQ(pages[0]->CurrentRank, 1200);
  EXPECT_EQ(pages[1]->Type, EventRewardsType::Ranking);
  EXPECT_EQ(pages[1]->CurrentRank, 7);
  // Without an entry the standing is 0; without rewards there is no page.
  EXPECT_EQ(EventRewardInfoExtractor::GetInfoList(EventAggregationBaseMaster::Get(21), ranks).First()->CurrentRank, 0);
  EXPECT_TRUE(EventRewardInfoExtractor::GetInfoList(EventAggregationBaseMaster::Get(11), ranks).IsEmpty());
}

// A defeated boss pays the bands that its rank falls in; a rank past the last band, or a boss without bands, nothing.
TEST_F(EventPages, ADefeatedBossPaysTheDamageBandOfItsRank) {
  Fill<EventRankingRewardMaster>("Id Aggregation LowestRanking HighestRanking Category RewardId Amount",
                                 R"([1, 30, 1, 1, "Stock", 1, 500], [2, 30, 2, 10, "Stock", 1, 200],
                                    [3, 30, 2, 10, "Stock", 2, 3], [4, 31, 1, 1, "Stock", 1, 9])");
  const struct {
    int boss, rank;
    Array<int> amounts;
  } cases[] = {{30, 1, {500}}, {30, 10, {200, 3}}, {30, 11, {}}, {32, 1, {}}};
  for (const auto& [bossId, rank, amounts] : cases) {
    RaidBossInfo boss;
    boss.BossId = bossId;
    boss.Rank = rank;
    EXPECT_EQ(EventRewardInfoExtractor::GetDamageRankingRewards(boss).Select([](const auto& r) { return r->Num; }),
              amounts)
        << bossId << " at " << rank;
  }
}

TEST_F(EventPages, TheRavesPagesLeaveOutEachTallyThatTheEventLacks) {
  Fill<EventRaveClubMaster>("Id Name", R"([1, "A"], [2, "B"])");
  Fill<EventRaveClubTierMaster>("Id ClubId Type AudienceCount TopUserBorder", R"([1, 1, "Rookie", 0, 0])");
  Fill<EventAggregationBaseMaster>("Id Event AggregationType",
                                   R"([70, 7, "EngineSpecific"], [71, 7, "RaveShiftPoint"], [72, 7, "MainAddPoint"])");
  using enum EventRewardsType;
  const struct {
    EventAggregationType lacked;
    Array<EventRewardsType> pages;
  } cases[] = {
      {EventAggregationType::EngineSpecific, {RaveShiftRanking, RaveSplitRanking}},
      {EventAggregationType::RaveShiftPoint,
       {RavePoint, RavePoint, RaveChallengerRanking, RaveChallengerRanking, RaveSplitRanking}},
      {EventAggregationType::MainAddPoint,
       {RavePoint, RavePoint, RaveShiftRanking, RaveChallengerRanking, RaveChallengerRanking}},
  };
  for (const auto& [lacked, expected] : cases) {
    SCOPED_TRACE(ToInt(lacked));
    const auto aggregations =
        EventAggregationBaseMaster::Where([lacked](const auto& row) { return row->AggregationType != lacked; });
    const auto pages = EventRewardInfoExtractor::GetRaveRewardInfo(aggregations, {}, {});
    EXPECT_EQ(pages.Select([](const auto& page) { return page->Type; }), expected);
    // Every page left has the tally whose rows it lists.
    EXPECT_TRUE(pages.All([](const auto& page) { return page->Aggregation != nullptr; }));
  }
}

// The rave's rewards open on the page of the club whose shift runs. A stand-by shift has no club: its page would be
// the one before the first.
TEST_F(EventPages, TheRewardsFollowTheShiftThatRunsAndStayOnTheFirstPageWithoutAClub) {
  Fill<EventRaveShiftMaster>(
      "Id StartDate EndDate ClubId",
      R"([1, "2030-01-09", "2030-01-10 06:00", 3], [2, "2030-01-10 06:00", "2030-01-10 18:00", 0],
                                [3, "2030-01-10 18:00", "2030-01-11", 2])");
  const struct {
    const char* now;
    int club;
  } cases[] = {{"2030-01-09 12:00", 3}, {"2030-01-10 12:00", 0}, {"2030-01-10 20:00", 2}, {"2030-01-12", 0}};
  for (const auto& [now, club] : cases) {
    SetNow(now);
    EXPECT_EQ(EventRewardInfoExtractor::GetCurrentShiftClubId(), club) << now;
  }
}

}  // namespace
}  // namespace Game
