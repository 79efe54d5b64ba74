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

}  // namespace
}  // namespace DevServer
