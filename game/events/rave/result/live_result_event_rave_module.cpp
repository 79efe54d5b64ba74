/*
 * Fills the rave's panel in the results of a recording live, and hides it when there is nothing to
 * tell. `PlayResultAsync` loads the module with the parts of the result; `InitializeAsync` then
 * chooses the current or the next shift, writes what the master tables know, and asks the server
 * for the audience and the trends. The taps and buttons are wired after that answer, since the
 * song list is opened with its trends. The rave kind's two members for results are defined here
 * too.
 */
#include "game/events/rave/result/live_result_event_rave_module.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/events.h"
#include "game/app/save_data/recommend_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/music_select/event_rave_music_select.h"
#include "game/events/rave/rave_kind.h"
#include "game/events/rave/rave_state.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveResultEventRaveModule, _recordingMusicListButton, _goRaveButton, _raveNote, _turnObjects, _clubName,
         _openTime, _audienceNum, _trendMusicView, _trendMemberView, _trendTextHintView);

namespace {

// The parts are taken by value because the coroutine can outlive the reference that
// `PlayResultAsync` was given; the callback holds a copy for the same reason.
Task<> LoadResultAsync(LiveResultEventParts parts) {
  co_await SceneManager::LoadModuleAsync<LiveResultEventRaveModule>([parts](Ref<LiveResultEventRaveModule> module) {
    return module->InitializeAsync(parts.Master, parts.EventData.As<EventRaveData>(), parts.Data);
  });
}

constexpr char NoValue[] = "---";

}  // namespace

Task<> LiveResultEventRaveModule::InitializeAsync(Ref<EventMaster> master, Ref<EventRaveData> data,
                                                  Ref<LiveResultData> result) {
  // Only a recording live says where its score will be played; a rave's own lives end elsewhere.
  const LiveStartInfo& info = *result->LiveStartInfo;
  // The data is null when the event data was not a rave's, as the cast in `LoadResultAsync` then
  // finds nothing.
  if (!data || !info.Mode().Results(info).PlaysForEventResult) co_return SetActive(false);
  const auto now = EventRaveClubHelper::NowShiftMaster();
  const auto next = EventRaveClubHelper::NextShiftMaster();
  // Stands until the server's count replaces it further down.
  _audienceNum->SetText(NoValue);
  if (!now) co_return SetActive(false);

  // A running shift without a club is a break between clubs, and the panel then tells of the next
  // one. If shift 7 has club 0, shift 8 is shown; if 7 is the last, `shown` is null, the name
  // stays empty and the hours read "---".
  const bool isCurrent = now->ClubId > 0;
  const Ref<EventRaveShiftMaster> shown = isCurrent ? now : next;
  const auto club = EventRaveClubMaster::GetOrDefault(shown ? shown->ClubId : 0);
  _clubName->SetText(club && !club->Name.IsAbsent() ? std::string(club->Name) : std::string());
  _openTime->SetText(shown ? EventRaveClubHelper::OpenTimeText(*shown) : std::string(NoValue));
  for (int turn = 0; turn < _turnObjects.Count(); ++turn) {
    // The objects must be in the order of the `TurnType` numbers, since the index is compared with
    // the number.
    _turnObjects[turn]->SetActive(turn == ToInt(isCurrent ? TurnType::Now : TurnType::Next));
  }

  const auto service = ApiClient::Create<IEventRaveService>();
  // `data` is not updated with the new phase, but the checks below ask only for `Completed`, which
  // neither phase is.
  if (data->TutorialPhase == RaveTutorialPhase::Start && RecommendSaveData::Load()->IsSkipRecommend()) {
    co_await service.UpdateTutorialPhaseAsync(RaveTutorialPhase::IsRecording);
    EventRaveSaveData::Load()->SaveTutorialPhase(RaveTutorialPhase::IsRecording);
  }
  // Asks for the running shift even when the next one is shown, as the answer carries the trends
  // of both.
  const auto shift = co_await service.GetShiftInfoAsync(master->Id, now->Id);
  _audienceNum->SetText(std::to_string(shift->AudienceCount));
  _trendMusicView->ShowTrend(isCurrent ? shift->CurrentMusicIds : shift->NextMusicIds);
  _trendMemberView->ShowTrend(isCurrent ? shift->CurrentMemberTrendIds : shift->NextMemberTrendIds);
  // Each trend tells what it is: the song's name, the member trend's description.
  // The hint hangs from the trends' block, over both rows.
  const Ref<Transform> hintBase = _trendTextHintView->GetTransform()->Parent();
  // The lambda runs long after this method has ended, so it holds its own reference to the hint's
  // parent.
  const auto showHint = [this, hintBase](const TrendTap& tap) {
    _trendTextHintView->ShowText(hintBase, tap.Target, tap.Text);
  };
  _trendMusicView->OnTapIcon().Subscribe(this, showHint);
  _trendMemberView->OnTapIcon().Subscribe(this, showHint);

  // Capturing `shift` keeps the server's answer alive for as long as the button may be tapped.
  AddSE(_recordingMusicListButton->OnClick()).Subscribe(this, [master, shift] {
    SceneManager::LoadSceneAsync<EventRaveMusicSelectPresenter>(master, shift->CurrentMusicIds, shift->NextMusicIds,
                                                                std::optional<int>())
        .Forget();
  });
  const bool isTutorialOver = data->TutorialPhase == RaveTutorialPhase::Completed;
  // Both conditions are needed: a club must be open now and the tutorial completed. The note is
  // shown in exactly the other cases.
  _goRaveButton->SetInteractable(isCurrent && isTutorialOver);
  _raveNote->SetActive(!isCurrent || !isTutorialOver);
  // When both reasons apply, the one about the next shift wins, since finishing the tutorial would
  // not open a rave during a break.
  _raveNote->SetText(!isCurrent ? "RAVEは次のシフトから挑戦できます。"
                                : "クラブのラウンジに入ると、RAVEに挑戦できます。");
  AddSE(_goRaveButton->OnClick()).Subscribe(this, [master] { LoadRaveSceneAsync(master).Forget(); });
}

Task<> LiveResultEventRaveModule::LoadRaveSceneAsync(Ref<EventMaster> master) {
  return Routes::RaveDeckSelect.OpenAsync(master);
}

// Names the same type that `LoadResultAsync` casts the event data to, so the two must change
// together. A `typeid` object lives until the program ends, so the pointer stays valid.
const std::type_info* RaveEventKind::ResultRecord() const { return &typeid(EventRaveData); }

Task<> RaveEventKind::PlayResultAsync(const LiveResultEventParts& parts) const { return LoadResultAsync(parts); }

}  // namespace Game
