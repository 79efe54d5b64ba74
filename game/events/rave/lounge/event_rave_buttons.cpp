/*
 * Fills the rave's two buttons on the live hub and opens the scenes behind them. RenderAsync
 * settles what is visible in two steps, first by the tutorial phase and then by the current shift,
 * and loads the deck state if nothing has loaded it yet. The static scene loaders take the event
 * as an argument and need no button instance.
 */
#include "game/events/rave/lounge/event_rave_buttons.h"

#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_service.h"

namespace Game {

REGISTER(EventRaveButtons, _raveButton, _recordingButton);

Task<> EventRaveButtons::RenderAsync(Ref<EventMaster> master) {
  SetActive(true);
  // Once this device has saved Completed, the server is not asked again. Until then a phase of
  // IsRecording, for example, shows the recording button and keeps the rave button hidden.
  if (EventRaveSaveData::Load()->GetTutorialPhase() != RaveTutorialPhase::Completed) {
    const auto phase = co_await FetchRaveTutorialPhaseAsync(master);
    _raveButton->SetActive(phase == RaveTutorialPhase::Completed);
    _recordingButton->SetActive(phase != RaveTutorialPhase::Start);
  }
  if (!RaveDeckHelper::IsLoaded()) {
    const auto info = co_await ApiClient::Create<IEventService>().GetInfoAsync(master->Id);
    const auto data = info->EventData.As<EventRaveData>();
    // The lounge has not run: the flyers on hand come from here too.
    if (data) EventRaveClubHelper::UpdateFlyerBonusCount(*data);
    co_await RaveDeckHelper::Initialize(data, master);
  }
  AddSE(_recordingButton->OnClick()).Subscribe(this, [master] { return LoadRecordingSceneAsync(master); });
  const auto now = EventRaveClubHelper::NowShiftMaster();
  // This has to follow the tutorial step, which may have just shown the button.
  if (now && now->ClubId == 0) _raveButton->SetActive(false);
  AddSE(_raveButton->OnClick()).Subscribe(this, [master] { return LoadRaveSceneAsync(master); });
}

Task<> EventRaveButtons::LoadRecordingSceneAsync(Ref<EventMaster> master) {
  // A stand-by shift may record, for the club that opens next.
  if (!EventRaveClubHelper::NowShiftMaster()) co_return co_await LeaveEndedEventAsync(master);
  co_await Routes::RecordingMusicSelect.OpenAsync(master);
}

Task<> EventRaveButtons::LoadRaveSceneAsync(Ref<EventMaster> master) {
  co_await Routes::RaveDeckSelect.OpenAsync(master);
}

}  // namespace Game
