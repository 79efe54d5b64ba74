#include "engine/core/files.h"
#include "engine/serialization/message_pack.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/live/option_preset_masters.h"
#include "shared/objects/chart_data.h"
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
    report->ScoreData = {.Hp = 0, .Score = 0, .MaxCombo = combo, .PerfectCount = 50, .MissCount = 50};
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

// Once a map's term has ended it takes no start and sells no play, and a play begun before the end is not finished.
TEST_F(QuestTest, AMapPastItsTermTakesNoPlayAndFinishesNoneBegunBeforeItsEnd) {
  const std::int64_t playId = ResultOf(Quests().StartAsync(11, false));
  QuestMapMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "2002-01-01",
    "MaxPlayableCount": 2, "RecoveryStockId": 1, "RecoveryStockAmount": 50}])");
  const auto report = New<LiveFinishRequest>();
  report->PlayIdx = playId;
  report->ScoreData = {.Hp = 0, .Score = 0, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
  const int ended = ToInt(ApiStatusCode::TermsNotValid);
  EXPECT_EQ(StatusOf(Quests().FinishAsync(report, 0, 0)), ended);
  EXPECT_EQ(StatusOf(Quests().StartAsync(11, false)), ended);
  EXPECT_EQ(StatusOf(Quests().RecoveryAsync(1)), ended);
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
    report->ScoreData = {.Hp = 0, .Score = score, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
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

// The life left and the counts of poor judgements are held to the chart: the life to what the judgements take of it
// and what the deck's skills can give back, the counts to a report that judged the notes of the block's section.
TEST_F(QuestTest, ALifeOrACountIsHeldToTheJudgementsTheHealsAndTheNotesOfTheChart) {
  // Chart 21 as fifty slides of two points, one every half second from 1 s to 50.5 s: no note asks for a touch.
  const auto chart = New<ChartData>();
  for (int i = 0; i < 100; ++i) {
    const auto slide = chart->NoteDataList.Add(New<NoteData>());
    slide->Type = NoteType::Slide;
    slide->Time = 1 + i * 0.5f;
    slide->LaneId = 3;
    if (i % 2 == 0) slide->NextId = i + 1;
  }
  WriteFileAtomically(_folder + "/download/" + ChartData::GetPath(21), MessagePack::Serialize(chart));
  QuestMapMaster::Table().LoadJson(R"([{"Id": 1, "StartDate": "2001-01-01", "EndDate": "9001-01-01",
    "MaxPlayableCount": 99}])");
  QuestBlockMaster::Table().LoadJson(R"([
    {"Id": 11, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "ConditionType": "Hp", "ConditionValue": 1500,
     "FirstRewardsPrimaryKey": [2], "LoopRewardsPrimaryKey": [2], "AssistOptionPrimaryKey": 1},
    {"Id": 12, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "ConditionType": "Hp", "ConditionValue": 1500,
     "FirstRewardsPrimaryKey": [2], "LoopRewardsPrimaryKey": [2], "AssistOptionPrimaryKey": 1, "DeckId": 7},
    {"Id": 13, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "ConditionType": "MissCount", "ConditionValue": 10,
     "FirstRewardsPrimaryKey": [2], "LoopRewardsPrimaryKey": [2], "AssistOptionPrimaryKey": 1},
    {"Id": 14, "MapPrimaryKey": 1, "Order": 1, "ChartId": 21, "ConditionType": "MissCount", "ConditionValue": 10,
     "FirstRewardsPrimaryKey": [2], "LoopRewardsPrimaryKey": [2], "AssistOptionPrimaryKey": 2}])");
  AssistOptionPresetMaster::Table().LoadJson(R"([{"Id": 1, "StatusCode": 0}, {"Id": 2, "StatusCode": 2}])");
  // Block 12's deck holds a card whose skill gives back up to 100.
  QuestDeckMaster::Table().LoadJson(R"([{"Id": 7, "Order": 1, "CardPrimaryKey": 114}])");
  SkillMaster::Table().LoadJson(R"([{"Id": 5, "MinRecoveryValue": 60, "MaxRecoveryValue": 100}])");
  CardMaster::Get(114)->SkillParameterPrimaryKey = 5;

  const auto finish = [&](int blockId, ScoreData score) {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = ResultOf(Quests().StartAsync(blockId, false));
    report->ScoreData = score;
    const auto result = Quests().FinishAsync(report, 0, 0);
    if (StatusOf(result) != RpcStatus::Ok) return std::string("refused");
    return ResultOf(result)->Rewards.Any() ? std::string("cleared") : std::string("failed");
  };
  const struct {
    int Block, Perfect, Miss, Hp;
    std::string Outcome;
  } cases[] = {
      {11, 100, 0, 2000, "cleared"}, {11, 95, 5, 1600, "cleared"},
      {11, 90, 10, 1200, "failed"},  {11, 90, 10, 2000, "refused"},  // ten misses take 800
      {11, 20, 0, 2000, "failed"},                                   // eighty notes left out
      {12, 90, 10, 1700, "cleared"},                                 // five skills give back up to 500
      {12, 90, 10, 1701, "refused"}, {11, 0, 100, 1, "refused"},     // a life that ran out stays at none
      {11, 0, 100, 0, "failed"},     {13, 95, 5, 1600, "cleared"},
      {13, 95, 0, 2000, "cleared"},  // the last notes may go unjudged when the song ends
      {13, 94, 0, 2000, "failed"},   {13, 20, 0, 2000, "failed"},
      {14, 0, 0, 2000, "cleared"},  // the slider plays every note for the player
  };
  for (const auto& [block, perfect, miss, hp, outcome] : cases) {
    const ScoreData score{.Hp = hp, .MaxCombo = perfect, .PerfectCount = perfect, .MissCount = miss};
    EXPECT_EQ(finish(block, score), outcome)
        << block << ": " << perfect << " perfect, " << miss << " missed, life " << hp;
  }
}

}  // namespace
}  // namespace DevServer
