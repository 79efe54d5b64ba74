#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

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
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto finish = [&](std::int64_t playIdx, Array<int> musicIds) {
    const auto request = New<DJSimulatorFinishRequest>();
    request->PlayIdx = playIdx;
    request->MusicIds = musicIds;
    request->IsEnded = true;
    return StatusOf(live.FinishDJSimulatorAsync(request));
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

}  // namespace
}  // namespace DevServer
