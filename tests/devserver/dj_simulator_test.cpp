#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

int VoltageOf(const Ref<LiveStartResponse>& start) {
  return start->Staminas[StaminaCategory::Voltage]->LastModifiedValue;
}

TEST_F(HandlerTest, ADJRunTakesItsVoltageAsItOpensAndGivesItBackWhenReportedOnce) {
  const auto live = _phone->Open<ILiveService>();
  const int deckId = _phone->User()->MainDeckId;
  const Ref<LiveStartResponse> first = ResultOf(live.StartDJSimulatorAsync(3, deckId, 1));
  EXPECT_EQ(VoltageOf(first), 7);

  // A second start drops the first run, whose voltage comes back before the new one's is taken.
  const Ref<LiveStartResponse> second = ResultOf(live.StartDJSimulatorAsync(2, deckId, 0));
  EXPECT_GT(second->PlayIdx, first->PlayIdx);
  EXPECT_EQ(VoltageOf(second), 8);
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(first->PlayIdx, {2, 3})), ToInt(ApiStatusCode::LiveAlreadyEnded));

  // Songs the game lacks are refused and leave the run open.
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 999})), ToInt(ApiStatusCode::BadRequest));
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 3, 2})), 0);
  // A report sent again is a replay.
  EXPECT_EQ(StatusOf(live.SaveDJSimulatorMusicAsync(second->PlayIdx, {2, 3, 2})),
            ToInt(ApiStatusCode::LiveAlreadyEnded));
  // The rehearsal that follows sees all the voltage back.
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
      {11, deckId, 0, ApiStatusCode::BadRequest},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Voltage << " " << each.DeckId << " " << each.SetlistId);
    EXPECT_EQ(StatusOf(live.StartDJSimulatorAsync(each.Voltage, each.DeckId, each.SetlistId)), ToInt(each.Status));
  }
  // Nothing was taken by the refusals.
  EXPECT_EQ(VoltageOf(ResultOf(live.StartDJSimulatorAsync(10, deckId, 1))), 0);
}

}  // namespace
}  // namespace DevServer
