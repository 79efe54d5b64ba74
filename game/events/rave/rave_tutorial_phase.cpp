/*
 * Moves the rave tutorial from `Start` to `IsRecording` through the route for a made recording;
 * the server is told before the save data, so a call that throws leaves the device's phase as it
 * was.
 */
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/rave_state.h"
#include "shared/services/event_rave_service.h"

namespace Game {
namespace {

/// The first recording moves the rave's tutorial on.
Task<> NoteRecordingAsync() {
  const auto rave = ApiClient::Create<IEventRaveService>();
  // In any other phase nothing is sent, so later recordings cannot set the tutorial back.
  if (co_await FetchRaveTutorialPhaseAsync() != RaveTutorialPhase::Start) co_return;
  co_await rave.UpdateTutorialPhaseAsync(RaveTutorialPhase::IsRecording);
  EventRaveSaveData::Load()->SaveTutorialPhase(RaveTutorialPhase::IsRecording);
}

}  // namespace

const Route recordingRoute(Routes::RaveRecordingMade, &NoteRecordingAsync);

}  // namespace Game
