#include "game/events/rave/map/event_rave_map_presenter.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/app/save_data/event_rave_save_data.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/rave_state.h"
#include "game/app/term_filter.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventRaveMapPresenter, _clubObjects, _recordingButton, _explainButton, _guideText, _guide, _pointer);

namespace {

const Route route = Route::ToScene<EventRaveMapPresenter>(
    Routes::RaveMap, [](Ref<EventMaster> event) { return SceneManager::LoadSceneAsync<EventRaveMapPresenter>(event); });

/// The shift of a club that is open now, else its next one to come; none once it has had its last.
Ref<EventRaveShiftMaster> ShiftOfClub(int clubId) {
  const DateTime now = DateTimeHelper::Now();
  return EventRaveShiftMaster::FirstOrDefault(
      [&](const auto& shift) { return shift->ClubId == clubId && now <= shift->EndDate; });
}

}  // namespace

Task<> EventRaveMapPresenter::InitializeAsync(Ref<EventMaster> master) {
  _master = master;
  SetTitle(GameText::Event, GameText::RaveMapHeader);
  const auto service = ApiClient::Create<IEventRaveService>();
  _phase = co_await service.GetTutorialPhaseAsync();
  EventRaveSaveData::Load()->SaveTutorialPhase(_phase);
  const auto info = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(master->Id), master);
  const auto data = info->EventData.As<EventRaveData>();
  const auto audiences = co_await service.GetAllAudienceCountsAsync(master->Id);

  AddSE(_recordingButton->OnClick()).Subscribe(this, [master] {
    if (master->IsOpeningTerm()) Routes::RecordingMusicSelect.OpenAsync(master).Forget();
  });
  AddSE(_explainButton->OnClick()).Subscribe(this, [master] {
    return TipsPopUp::ShowMultiGroupAsync(GameText::HowToPlay, master->GetMultiGroupTipsPath(), "EventRaveMap");
  });

  const auto now = EventRaveClubHelper::NowShiftMaster();
  const auto next = EventRaveClubHelper::NextShiftMaster();
  const auto clubs = EventRaveClubMaster::GetList().OrderBy([](const auto& club) { return club->Id; });
  // Before the first recording no club is shown; after it only the one to enter, pointed at.
  const int tutorialClub = now && now->ClubId != 0 ? now->ClubId : next ? next->ClubId : 0;
  const auto shiftAggregation = master->GetAggregationOrDefault(EventAggregationType::RaveShiftPoint);
  const auto challengerAggregation = master->GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  for (int i = 0; i < _clubObjects.Count(); ++i) {
    const auto& pin = _clubObjects[i];
    const auto club = clubs.ElementAtOrDefault(i);
    const bool shown = club && (_phase == RaveTutorialPhase::Completed ||
                                (_phase == RaveTutorialPhase::IsRecording && club->Id == tutorialClub));
    pin->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    RaveMapClubData pinData;
    pinData.ClubId = club->Id;
    pinData.ClubName = club->Name.IsAbsent() ? std::string() : std::string(club->Name);
    pinData.Shift = ShiftOfClub(club->Id);
    pinData.Turn = now && now->ClubId == club->Id ? 0 : 1;
    pinData.AudienceCount = audiences.GetValueOrDefault(club->Id);
    pinData.Tier = EventRaveClubHelper::TierOf(club->Id, pinData.AudienceCount, std::numeric_limits<int>::max());
    if (data) {
      const auto rankOf = [&](const Ref<EventAggregationBaseMaster>& aggregation, int number) -> std::optional<int> {
        const auto rank = aggregation ? data->Ranks.GetValueOrDefault({aggregation->Id, number}) : nullptr;
        return rank ? std::optional(rank->Rank) : std::nullopt;
      };
      if (pinData.Shift) pinData.ShiftRank = rankOf(shiftAggregation, pinData.Shift->Id);
      pinData.ChallengerRank = rankOf(challengerAggregation, club->Id);
    }
    pin->ShowAsync(pinData).Forget();
    const int clubId = club->Id;
    AddSE(pin->OnClick()).Subscribe(this, [this, clubId] { return OpenClubAsync(clubId); });
  }
  _guide->SetActive(_phase != RaveTutorialPhase::Completed);
  _pointer->SetActive(_phase == RaveTutorialPhase::IsRecording);
  _guideText->SetText(_phase == RaveTutorialPhase::Start
                          ? "まずはレコーディングライブで曲を録音しましょう！"
                          : "録音できました！クラブを選んでラウンジに入りましょう。");
  if (data) co_await RaveDeckHelper::Initialize(data, master);
}

Task<> EventRaveMapPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  const auto saved = EventRaveSaveData::Load();
  constexpr char TutorialName[] = "EventRaveMap_Tutorial";
  if (_phase == RaveTutorialPhase::Start && !saved->IsDisplayed(TutorialName)) {
    saved->SetDisplayed(TutorialName);
    co_await TipsPopUp::ShowMultiGroupAsync(GameText::Help, _master->GetMultiGroupTipsPath(), TutorialName,
                                            /*forceRead=*/true);
  }
}

std::string EventRaveMapPresenter::BackgroundTexturePath() const { return EventRaveClubHelper::GetBackgroundPath(1); }

Task<> EventRaveMapPresenter::OpenClubAsync(int clubId) {
  EventRaveClubHelper::SetSelectClubId(clubId);
  co_await Routes::EventTopOf.OpenAsync(_master);
}

}  // namespace Game
