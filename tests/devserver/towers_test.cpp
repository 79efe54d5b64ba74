#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/tower_master.h"
#include "shared/services/tower_service.h"
#include "shared/services/user_response.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

// Floors are climbed in order: a high score past a floor not yet cleared counts for nothing in the status.
TEST_F(HandlerTest, ATowersStatusIsTheUnbrokenRunOfClearedFloors) {
  auto towers = _phone->Open<ITowerService>();
  EXPECT_EQ((ResultOf(towers.GetStatusAsync())), (Map<int, int>{{1, 0}, {2, 0}}));  // the ended tower 3 is left out
  SendControlCommand(Config::SourcePath(), "tower-score 1 1 100");                  // exactly the target
  SendControlCommand(Config::SourcePath(), "tower-score 1 3 999");                  // above a floor not cleared
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 1);
  EXPECT_EQ((ResultOf(towers.GetHighScoresAsync(1))), (Map<int, int>{{1, 100}, {3, 999}}));
  SendControlCommand(Config::SourcePath(), "tower-score 1 2 199");
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 1);
  SendControlCommand(Config::SourcePath(), "tower-score 1 2 200");
  EXPECT_EQ(ResultOf(towers.GetStatusAsync())[1], 3);

  EXPECT_EQ(StatusOf(towers.GetHighScoresAsync(3)), int(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(StatusOf(towers.GetHighScoresAsync(99)), int(ApiStatusCode::BadRequest));
}

// The deck of sixteen is kept per tower, only of the player's own cards that the tower admits, and an empty list
// gives it back to the recommendation.
TEST_F(HandlerTest, ATowersDeckHoldsOnlyAdmittedOwnCards) {
  auto towers = _phone->Open<ITowerService>();
  const int owned = _phone->User()->Cards().Keys()[0];
  auto deck = Array<int>::Repeat(0, TowerStartRequest::CardCount);
  deck[0] = owned;
  ResultOf(towers.ModifyDeckContentAsync(1, deck));
  EXPECT_EQ(ResultOf(towers.GetDeckContentAsync(1)), deck);
  EXPECT_TRUE(ResultOf(towers.GetDeckContentAsync(2)).IsEmpty());

  const int refused = int(ApiStatusCode::BadRequest);
  for (const auto& wrong : RefusedDecksOfSixteen(deck, owned)) {
    EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(1, wrong)), refused);
  }
  EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(2, deck)), refused);  // tower 2 admits no attribute of hers
  EXPECT_EQ(StatusOf(towers.ModifyDeckContentAsync(3, deck)), int(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(ResultOf(towers.GetDeckContentAsync(1)), deck);

  ResultOf(towers.ModifyDeckContentAsync(1, {}));
  EXPECT_TRUE(ResultOf(towers.GetDeckContentAsync(1)).IsEmpty());
}

class TowerLiveTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Two floors of song 2, each paying ten of stock 1 when it is first cleared.
    TowerStageMaster::Table().LoadJson(R"([
      {"TowerPrimaryKey": 1, "Order": 1, "MusicsPrimaryKey": [2], "TargetScore": 100, "RewardsPrimaryKey": [1]},
      {"TowerPrimaryKey": 1, "Order": 2, "MusicsPrimaryKey": [2], "TargetScore": 200, "RewardsPrimaryKey": [1]}])");
    _card = _phone->User()->Cards().Keys()[0];
  }

  Ref<TowerStartRequest> Request(int order, int chartId = 21) const {
    const auto request = New<TowerStartRequest>();
    request->TowerId = 1;
    request->Order = order;
    request->ChartId = chartId;
    request->CardIds = Array<int>::Repeat(0, TowerStartRequest::CardCount);
    request->CardIds[0] = _card;
    return request;
  }
  Ref<LiveFinishRequest> Report(std::int64_t playIdx, int score) const {
    const auto report = New<LiveFinishRequest>();
    report->PlayIdx = playIdx;
    report->ScoreData = {.Score = score, .MaxCombo = 50, .PerfectCount = 50, .MissCount = 50};
    return report;
  }
  int Stock() { return _phone->User()->Inventory->Stocks.GetValueOrDefault(1); }

  ITowerService Towers() { return _phone->Open<ITowerService>(); }
  int _card = 0;
  static constexpr int Refused = ToInt(ApiStatusCode::BadRequest);
  /// A finish for a floor that is not open.
  static constexpr int Ended = ToInt(ApiStatusCode::LiveAlreadyEnded);
};

// A floor opens once the one below it is cleared, and plays only its own songs with the player's own cards.
TEST_F(TowerLiveTest, AFloorStartsInOrderWithItsSongsAndTheDecksOwnCards) {
  EXPECT_EQ(StatusOf(Towers().StartAsync(Request(2))), Refused) << "the second floor before the first is cleared";
  EXPECT_EQ(StatusOf(Towers().StartAsync(Request(3))), Refused) << "a floor the tower does not have";
  EXPECT_EQ(StatusOf(Towers().StartAsync(Request(1, 99))), Refused) << "a chart of no song of the floor";
  for (const auto& cards : RefusedDecksOfSixteen(Request(1)->CardIds, _card).Concat({Array<int>::Repeat(0, 16)})) {
    auto wrong = Request(1);
    wrong->CardIds = cards;
    EXPECT_EQ(StatusOf(Towers().StartAsync(wrong)), Refused) << Join(" ", wrong->CardIds);
  }
  auto ended = Request(1);
  ended->TowerId = 3;
  EXPECT_EQ(StatusOf(Towers().StartAsync(ended)), ToInt(ApiStatusCode::TermsNotValid));

  SendControlCommand(Config::SourcePath(), "tower-score 1 1 100");
  EXPECT_GT(ResultOf(Towers().StartAsync(Request(2))), 0);
}

// The first clear pays the floor's rewards; a replayed report, another play's, or a clear after the first pay nothing.
// The best score stays the best.
TEST_F(TowerLiveTest, AFloorsFirstClearPaysOnceAndKeepsTheBestScore) {
  const int before = Stock();
  const std::int64_t failed = ResultOf(Towers().StartAsync(Request(1)));
  EXPECT_EQ(StatusOf(Towers().FinishAsync(Report(failed + 1, 150))), Ended) << "a play that was never started";
  ResultOf(Towers().FinishAsync(Report(failed, 50)));
  EXPECT_EQ(Stock(), before);
  EXPECT_EQ(ResultOf(Towers().GetHighScoresAsync(1)), (Map<int, int>{{1, 50}}));

  const std::int64_t cleared = ResultOf(Towers().StartAsync(Request(1)));
  const auto [inventory, record] = ResultOf(Towers().FinishAsync(Report(cleared, 150)));
  EXPECT_EQ(inventory->Stocks.GetValueOrDefault(1), before + 10);
  EXPECT_EQ(StatusOf(Towers().FinishAsync(Report(cleared, 150))), Ended) << "the same report again";
  EXPECT_EQ(Stock(), before + 10);

  const std::int64_t again = ResultOf(Towers().StartAsync(Request(1)));
  ResultOf(Towers().FinishAsync(Report(again, 120)));
  EXPECT_EQ(Stock(), before + 10);
  EXPECT_EQ(ResultOf(Towers().GetHighScoresAsync(1)), (Map<int, int>{{1, 150}}));
  EXPECT_EQ(ResultOf(Towers().GetStatusAsync())[1], 1);
}

// A new start gives up the floor that was open, whose report is then refused.
TEST_F(TowerLiveTest, ANewStartGivesUpTheOpenFloor) {
  const std::int64_t first = ResultOf(Towers().StartAsync(Request(1)));
  const std::int64_t second = ResultOf(Towers().StartAsync(Request(1)));
  EXPECT_EQ(StatusOf(Towers().FinishAsync(Report(first, 150))), Ended);
  ResultOf(Towers().FinishAsync(Report(second, 150)));
}

// The tower admits its cards at the start too: a deck stored before the tower stopped admitting a card comes back
// without it (and without any card, as none, for the recommendation to fill), and a start that names it is refused.
TEST_F(TowerLiveTest, AStartPlaysOnlyCardsThatTheTowerAdmitsNow) {
  auto deck = Request(1)->CardIds;
  const int other = _phone->User()->Cards().Keys()[1];
  deck[5] = other;
  ResultOf(Towers().ModifyDeckContentAsync(1, deck));
  // The tower now admits only the second card's character, and then no attribute of either.
  ASSERT_NE(CardMaster::Get(other)->CharacterPrimaryKey, CardMaster::Get(_card)->CharacterPrimaryKey);
  TowerMaster::Table().LoadJson(Format(R"([{{"Id": 1, "AvailableCharacterIds": [{0}], "StartDate": "2001-01-01",
                                            "EndDate": "2999-01-01"}}])",
                                       CardMaster::Get(other)->CharacterPrimaryKey));
  auto kept = Array<int>::Repeat(0, TowerStartRequest::CardCount);
  kept[5] = other;
  EXPECT_EQ(ResultOf(Towers().GetDeckContentAsync(1)), kept);
  TowerMaster::Table().LoadJson(R"([{"Id": 1, "AvailableAttributeIds": [9], "StartDate": "2001-01-01",
                                     "EndDate": "2999-01-01"}])");
  EXPECT_TRUE(ResultOf(Towers().GetDeckContentAsync(1)).IsEmpty());
  EXPECT_EQ(StatusOf(Towers().StartAsync(Request(1))), Refused);
  EXPECT_EQ(ResultOf(Towers().GetStatusAsync())[1], 0);
}

}  // namespace
}  // namespace DevServer
