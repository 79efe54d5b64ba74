#include "game/masters/challenges/quest_masters.h"
#include "shared/services/quest_service.h"
#include "shared/services/user_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

class QuestTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    QuestMapMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01",
      "MaxPlayableCount": 2, "RecoveryStockId": 1, "RecoveryStockAmount": 50}])");
    // A clear needs a combo of 40.
    QuestBlockMaster::Table().LoadJson(R"([
      {"Id": 11, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "ConditionType": "MaxCombo", "ConditionValue": 40,
       "FirstRewardsPrimaryKey": [1], "LoopRewardsPrimaryKey": [2]},
      {"Id": 12, "MapPrimaryKey": 1, "Order": 2, "ChartId": 21, "ConditionType": "MaxCombo", "ConditionValue": 40}])");
    RewardMaster::Table().LoadJson(R"([{"Id": 1, "Category": "Stock", "RewardId": 9901, "Amount": 500},
      {"Id": 2, "Category": "Stock", "RewardId": 9901, "Amount": 7}])");
  }

  IQuestService Quests() { return _phone->Open<IQuestService>(); }
  Ref<QuestMapStatus> Status() { return ResultOf(Quests().GetStatusAsync()).First(); }
  /// Starts and finishes block 11 with that combo; the coins it paid.
  int Play(int combo) {
    const std::int64_t playId = ResultOf(Quests().StartAsync(11, false));
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = playId;
    report->ScoreData = {.Hp = 100, .Score = 0, .MaxCombo = combo, .PerfectCount = 50, .MissCount = 50};
    const auto result = ResultOf(Quests().FinishAsync(report, 0, 0));
    return result->Rewards.Sum([](const auto& reward) { return reward->Num; });
  }
};

TEST_F(QuestTest, AClearPaysItsFirstRewardsOnceThenItsLoopRewardsAndAFailurePaysNothing) {
  EXPECT_EQ(StatusOf(Quests().StartAsync(12, false)), ToInt(ApiStatusCode::ConditionNotSatisfied)) << "locked";
  EXPECT_EQ(Play(10), 0) << "failed";
  EXPECT_EQ(Status()->PlayableCount, 2) << "a failure keeps the play";
  EXPECT_EQ(Status()->ClearedOrder, 0);
  EXPECT_EQ(Play(50), 500);
  EXPECT_EQ(Status()->ClearedOrder, 1);
  EXPECT_EQ(Play(50), 7);
  EXPECT_EQ(Status()->PlayableCount, 0);
  EXPECT_EQ(StatusOf(Quests().StartAsync(11, false)), ToInt(ApiStatusCode::LimitExceed)) << "no play left";
}

TEST_F(QuestTest, APlayIsBoughtOnceUntilItIsUsed) {
  EXPECT_EQ(StatusOf(Quests().RecoveryAsync(1)), ToInt(ApiStatusCode::BadRequest)) << "plays are left";
  Play(50);
  Play(50);
  const int diamonds = _phone->User()->Inventory->Stocks.GetValueOrDefault(1);
  const auto amounts = ResultOf(Quests().RecoveryAsync(1));
  EXPECT_EQ(amounts.GetValueOrDefault(1), diamonds - 50);
  EXPECT_EQ(StatusOf(Quests().RecoveryAsync(1)), ToInt(ApiStatusCode::LimitExceed)) << "bought already";
  EXPECT_EQ(_phone->User()->Inventory->Stocks.GetValueOrDefault(1), diamonds - 50) << "and spent once";
  EXPECT_EQ(Status()->PlayableCount, 1);
  EXPECT_EQ(Play(50), 7);
  EXPECT_EQ(Status()->PlayableCount, 0);
}

// A block's score is held to what its deck can reach: the block's own deck at its power with every bonus at once, or,
// on a map with a reset, the player's deck that the finish names. A score beyond it clears nothing and pays nothing.
TEST_F(QuestTest, AScoreBeyondWhatTheBlocksDeckCanReachIsRefused) {
  QuestMapMaster::Table().LoadJson(R"([
    {"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01", "MaxPlayableCount": 2},
    {"Id": 2, "StartDate": "2001-01-01", "EndDate": "9001-01-01", "MaxPlayableCount": 2, "ResetType": "Weekly",
     "ResetValue": 1}])");
  QuestBlockMaster::Table().LoadJson(R"([
    {"Id": 11, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "DeckPower": 30000, "ConditionType": "Score",
     "ConditionValue": 40000, "FirstRewardsPrimaryKey": [3]},
    {"Id": 21, "MapPrimaryKey": 2, "Order": 1, "ConditionType": "Score", "ConditionValue": 40000,
     "FirstRewardsPrimaryKey": [3]}])");
  RewardMaster::Table().LoadJson(R"([{"Id": 3, "Category": "Stock", "RewardId": 4, "Amount": 10}])");
  const int myDeck = _phone->User()->MainDeckId;
  const auto finish = [&](int blockId, int score, int deckId) {
    const auto map = QuestBlockMaster::Get(blockId)->Map();
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(Quests().StartAsync(blockId, false));
    report->ScoreData = {.Hp = 100, .Score = score, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
    return Quests().FinishAsync(report, map->HasReset() ? 21 : 0, map->HasReset() ? deckId : 0);
  };
  const auto coins = [&] { return _phone->User()->Stocks().GetValueOrDefault(4); };
  const int before = coins();
  const int refused = ToInt(ApiStatusCode::BadRequest);
  // Fifty perfect notes of a hundred at the block's power of 30,000 are worth 900 each before any bonus.
  EXPECT_EQ(StatusOf(finish(11, 500'000, 0)), refused) << "past every bonus of the block's deck";
  EXPECT_EQ(StatusOf(finish(21, 500'000, myDeck)), refused) << "past every bonus of the player's deck";
  EXPECT_EQ(StatusOf(finish(21, 0, 99)), refused) << "a deck that the player does not have";
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(ResultOf(finish(11, 45'000, 0))->Rewards.Count(), 1) << "within the block's deck's reach";
  EXPECT_EQ(coins(), before + 10);
}

}  // namespace
}  // namespace DevServer
