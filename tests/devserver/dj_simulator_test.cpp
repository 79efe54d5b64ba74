#include "game/masters/club/dj_simulator_masters.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

/// Set list 1 as three songs: 3, 6 and 4.
void LoadSetlistOfThree() {
  DJSimulatorSetlistMusicMaster::Table().LoadJson(R"([{"SetlistPrimaryKey": 1, "Order": 1, "MusicPrimaryKey": 3},
                                                      {"SetlistPrimaryKey": 1, "Order": 2, "MusicPrimaryKey": 6},
                                                      {"SetlistPrimaryKey": 1, "Order": 3, "MusicPrimaryKey": 4}])");
}

Ref<DJSimulatorFinishRequest> FinishOf(std::int64_t playIdx, Array<int> musicIds) {
  const auto request = New<DJSimulatorFinishRequest>();
  request->PlayIdx = playIdx;
  request->MusicIds = std::move(musicIds);
  request->IsEnded = true;
  return request;
}

int VoltageOf(const Ref<LiveStartResponse>& start) {
  return start->Staminas[StaminaCategory::Voltage]->LastModifiedValue;
}

// A run's voltage is only checked as it opens: the finish that pays its rewards takes it, and a run reported without
// them or dropped never does.
TEST_F(HandlerTest, ADJRunLeavesItsVoltageUntilItsPaidFinishAndIsReportedOnce) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const Ref<LiveStartResponse> first = ResultOf(live.StartDJSimulatorAsync(3, deckId, 0));
  EXPECT_EQ(VoltageOf(first), 10);

  // A second start drops the first run.
  const Ref<LiveStartResponse> second = ResultOf(live.StartDJSimulatorAsync(2, deckId, 0));
  EXPECT_GT(second->PlayIdx, first->PlayIdx);
  EXPECT_EQ(VoltageOf(second), 10);
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(first->PlayIdx, {2, 3})), ToInt(ApiStatusCode::LiveAlreadyEnded));

  // Songs the game lacks, or more than a night can play, are refused and leave the run open.
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 999})), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, Array<int>::Repeat(2, 2001))),
            ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 3, 2})), 0);
  // A report sent again is a replay.
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 3, 2})),
            ToInt(ApiStatusCode::LiveAlreadyEnded));
  // The rehearsal that follows sees all the voltage there.
  EXPECT_EQ(VoltageOf(ResultOf(live.StartDJSimulatorAsync(0, deckId, 0))), 10);
}

TEST_F(HandlerTest, ADJRunIsRefusedForItsDeckItsSetListOrItsVoltage) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  struct Case {
    int Voltage, DeckId, SetlistId;
    ApiStatusCode Status;
  };
  const Case cases[] = {
      {1, 999, 0, ApiStatusCode::MainDeckSettingNotCorrect},
      {1, deckId, 2, ApiStatusCode::TermsNotValid},  // a set list whose term is over
      {1, deckId, 77, ApiStatusCode::BadRequest},
      {-1, deckId, 0, ApiStatusCode::BadRequest},
      {6, deckId, 0, ApiStatusCode::BadRequest},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Voltage << " " << each.DeckId << " " << each.SetlistId);
    EXPECT_EQ(StatusOf(live.StartDJSimulatorAsync(each.Voltage, each.DeckId, each.SetlistId)), ToInt(each.Status));
  }
  // Nothing was taken by the refusals, nor by a start.
  EXPECT_EQ(VoltageOf(ResultOf(live.StartDJSimulatorAsync(5, deckId, 1))), 10);
}

// The small content has no levels or drops to pay a finish with, nor a voltage that runs short (the journeys spend it
// elsewhere), so these are the finish's other refusals. A finish of another run leaves the open one as it was; one of
// the open run that is refused ends it unpaid, as the game tells the player that the run's result was not taken: the
// run's finish or report after it is refused as of no run open, so that nothing counts later what was told refused.
TEST_F(HandlerTest, ADJRunsFinishRefusedBeforeTheRewardTimeOrForItsSongsEndsTheRun) {
  LoadSetlistOfThree();
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto finish = [&](std::int64_t playIdx, Array<int> musicIds) {
    return StatusOf(live.FinishDJSimulatorAsync(FinishOf(playIdx, std::move(musicIds))));
  };
  const struct {
    const char* Name;
    int SetlistId;
    const char* Clock;
    Array<int> MusicIds;
    ApiStatusCode Status;
  } cases[] = {
      {"before the reward time", 0, "clock +100s", {2, 3}, ApiStatusCode::ConditionNotSatisfied},
      {"without songs", 0, "clock +3m", {}, ApiStatusCode::ConditionNotSatisfied},
      {"a song the game lacks", 0, "clock +3m", {2, 999}, ApiStatusCode::BadRequest},
      {"a song off the set list", 1, "clock +3m", {3, 2}, ApiStatusCode::BadRequest},
      {"out of the set list's order", 1, "clock +3m", {3, 4, 6}, ApiStatusCode::BadRequest},
      {"a set list's song twice", 1, "clock +3m", {3, 3}, ApiStatusCode::BadRequest},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.Name);
    const std::int64_t run = ResultOf(live.StartDJSimulatorAsync(2, deckId, refused.SetlistId))->PlayIdx;
    SendControlCommand(Config::SourcePath(), refused.Clock);
    // A finish of another run refuses nothing of the open one.
    EXPECT_EQ(finish(run + 1, {2, 3}), ToInt(ApiStatusCode::LiveAlreadyEnded));
    EXPECT_EQ(SendControlCommand(Config::SourcePath(), "dj-run"), Format("open {0} 2 {1}", run, refused.SetlistId));

    EXPECT_EQ(finish(run, refused.MusicIds), ToInt(refused.Status));
    EXPECT_EQ(SendControlCommand(Config::SourcePath(), "dj-run"), "none");
    EXPECT_EQ(finish(run, {2, 3}), ToInt(ApiStatusCode::LiveAlreadyEnded));
    EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(run, {2})), ToInt(ApiStatusCode::LiveAlreadyEnded));
  }
}

// A run whose finish was refused for now plays on, and its finish goes again made anew with the songs since, under the
// same token: the server, which never handled the first, records the songs of the second, repeats and all, and pays
// the run once. Had it taken the first, its answer lost, it answers that token from its record whatever songs
// follow: the run counted once, with the songs that it took.
TEST_F(HandlerTest, ADJRunsFinishMadeAgainUnderItsTokenIsCountedOnceWithTheSongsThatTheServerTook) {
  LoadFinishMasters();
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto finish = [&](std::int64_t playIdx, Array<int> musicIds) {
    return WithHeaders(live, {{HeaderKeys::RequestToken, "ZmluaXNo"}})
        .FinishDJSimulatorAsync(FinishOf(playIdx, std::move(musicIds)));
  };
  const auto control = [](const std::string& command) { return SendControlCommand(Config::SourcePath(), command); };
  const std::int64_t run = ResultOf(live.StartDJSimulatorAsync(2, deckId, 0))->PlayIdx;
  control("clock +3m");
  const auto coins = [&] { return _phone->User()->Stocks().GetValueOrDefault(StockMaster::CoinId); };
  control(Format("stock {0} 0", StockMaster::CoinId));

  control("fail TemporaryUnavailable FinishDJSimulatorAsync");
  EXPECT_EQ(StatusOf(finish(run, {2, 3})), ToInt(ApiStatusCode::TemporaryUnavailable));
  EXPECT_EQ(control("dj-run"), Format("open {0} 2 0", run));
  const Ref<LiveResult> paid = ResultOf(finish(run, {2, 3, 2}));
  EXPECT_EQ(control("dj-run"), "none");
  EXPECT_EQ(control("dj-run songs"), "2 3 2");
  const int coinsPaid = coins();
  EXPECT_GT(coinsPaid, 0);

  const Ref<LiveResult> again = ResultOf(finish(run, {2, 3, 2, 3}));
  EXPECT_EQ(MessagePack::Serialize(again), MessagePack::Serialize(paid));
  EXPECT_EQ(control("dj-run songs"), "2 3 2");
  EXPECT_EQ(coins(), coinsPaid);

  // A set list's run that passed over a song whose chart could not load is paid, its songs recorded as they came.
  LoadSetlistOfThree();
  const std::int64_t setlistRun = ResultOf(live.StartDJSimulatorAsync(2, deckId, 1))->PlayIdx;
  control("clock +3m");
  EXPECT_GT(ResultOf(live.FinishDJSimulatorAsync(FinishOf(setlistRun, {3, 4})))->Inventory->Stocks.Count(), 0);
  EXPECT_EQ(control("dj-run songs"), "3 4");
}

}  // namespace
}  // namespace DevServer
