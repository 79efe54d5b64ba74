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

// The small content has no levels or drops to pay a finish with, so these are the finish's refusals; each leaves the
// run open, as a report of it afterwards shows.
TEST_F(HandlerTest, ADJRunIsNotPaidBeforeTheTimeThatEarnsRewardsNorForAnotherRunOrSongs) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const auto finish = [&](std::int64_t playIdx, Array<int> musicIds) {
    const auto request = New<DJSimulatorFinishRequest>();
    request->PlayIdx = playIdx;
    request->MusicIds = musicIds;
    request->IsEnded = true;
    return StatusOf(live.FinishDJSimulatorAsync(request));
  };
  const std::int64_t free = ResultOf(live.StartDJSimulatorAsync(2, deckId, 0))->PlayIdx;
  SendControlCommand(Config::SourcePath(), "clock +100s");
  EXPECT_EQ(finish(free, {2, 3}), ToInt(ApiStatusCode::ConditionNotSatisfied));
  SendControlCommand(Config::SourcePath(), "clock +30s");
  EXPECT_EQ(finish(free, {}), ToInt(ApiStatusCode::ConditionNotSatisfied));
  EXPECT_EQ(finish(free + 1, {2, 3}), ToInt(ApiStatusCode::LiveAlreadyEnded));
  EXPECT_EQ(finish(free, {2, 999}), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(free, {2, 3})), 0);
  EXPECT_EQ(finish(free, {2, 3}), ToInt(ApiStatusCode::LiveAlreadyEnded));

  // A set list's run reports its own songs only.
  const std::int64_t setlist = ResultOf(live.StartDJSimulatorAsync(1, deckId, 1))->PlayIdx;
  SendControlCommand(Config::SourcePath(), "clock +3m");
  EXPECT_EQ(finish(setlist, {3, 2}), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(setlist, {3})), 0);
}

}  // namespace
}  // namespace DevServer
