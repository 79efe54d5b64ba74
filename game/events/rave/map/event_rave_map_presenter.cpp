#include "game/events/rave/map/event_rave_map_presenter.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/map/rave_map.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/story/event_story/event_story_selector.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_rave.h"

namespace Game {

REGISTER(EventRaveMapPresenter, _raveMap, _buttons, _titleLogo, _rankingButton, _rewardButton, _playGuideButton,
         _eventStorySelector, _eventFinished, _eventFinishedMessage, _recordingLiveButton, _explainButton, _guideText,
         _guide, _mapContent, _mapNotYet);

namespace {

const Route route = Route::ToScene<EventRaveMapPresenter>(
    Routes::RaveMap, [](Ref<EventMaster> event) { return SceneManager::LoadSceneAsync<EventRaveMapPresenter>(event); });

/// Where each club stands on the map, by club id, in map units from its bottom left corner. Club 0 is a stand-by
/// shift's, which has no pin.
const Vector2 MapClubPositions[] = {{0, 0},     {1762, 2104}, {1768, 1110}, {3218, 744},
                                    {568, 744}, {2498, 1172}, {1144, 898}};

/// Canvas pixels to a map unit at a zoom of 1: the map is drawn at this scale, so that two clubs and their pins fit
/// the view, with room around them, at a zoom at which the pins read.
constexpr float MapUnitScale = 0.5f;
/// Where map unit (0, 0) lies on the map's 2304 x 1440 canvas pixels: the clubs' places then stand in its middle,
/// leaving room for a whole pin beside the leftmost and the rightmost, which the view could not be moved to show.
constexpr Vector2 MapOrigin{200, 0};

Vector2 PositionOf(int clubId) {
  const bool known = 0 <= clubId && clubId < static_cast<int>(std::size(MapClubPositions));
  return known ? MapOrigin + MapClubPositions[clubId] * MapUnitScale : Vector2{};
}

}  // namespace

Task<> EventRaveMapPresenter::InitializeAsync(Ref<EventMaster> master) {
  const auto info = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(master->Id), master);
  co_await InitializeAsync(master, info);
}

Task<> EventRaveMapPresenter::InitializeAsync(Ref<EventMaster> master, Ref<EventInfo> info) {
  _master = master;
  SetTitle(GameText::RaveMapHeader, std::string());
  const auto service = ApiClient::Create<IEventRaveService>();
  _phase = co_await FetchRaveTutorialPhaseAsync(master);
  EventRaveSaveData::Load()->SaveTutorialPhase(_phase);
  const auto data = info->EventData.As<EventRaveData>();

  // Once its reception has closed the event can still be looked at, but no more recorded for.
  const bool isOpen = master->IsOpeningTerm();
  _recordingLiveButton->SetActive(isOpen);
  _eventFinished->SetActive(!isOpen);
  _eventFinishedMessage->SetText(std::string(GameText::EventEnded) + "\n" +
                                 std::string(GameText::PleaseWaitForTheNextTime));
  AddSE(_recordingLiveButton->OnClick()).Subscribe(this, [master] {
    if (master->IsOpeningTerm()) Routes::RecordingMusicSelect.OpenAsync(master).Forget();
  });
  _buttons->Initialize(master, info->MissionRewardCount);
  co_await BindAsync(master->GetTitleLogoAsync(), _titleLogo);
  AddSE(_rewardButton->OnClick()).Subscribe(this, [master] { Routes::EventRaveRewards.OpenAsync(master).Forget(); });
  AddSE(_rankingButton->OnClick()).Subscribe(this, [master] {
    Routes::EventRaveRanking.OpenAsync(master, 0).Forget();
  });
  _eventStorySelector->Initialize(master,
                                  EventRave::AudienceTotal(co_await service.GetAllAudienceCountsAsync(master->Id)));
  AddSE(_playGuideButton->OnClick()).Subscribe(this, [this] { return ShowTipsAsync(TipsType::Guide); });
  AddSE(_explainButton->OnClick()).Subscribe(this, [this] { return ShowTipsAsync(TipsType::Tips); });

  _raveMap->OnPush().Subscribe(this, [this](const RaveMapClubData& data) {
    SoundPlayer::Play(OutgameSE::Area);
    return OpenClubAsync(data.ClubId);
  });
  const auto now = EventRaveClubHelper::NowShiftMaster();
  // Between shifts there is no club to show: only the header.
  if (now) {
    const auto next = EventRaveClubHelper::NextShiftMaster();
    const auto shiftData = co_await service.GetShiftInfoAsync(master->Id, now->Id);
    const auto shiftAggregation = master->GetAggregationOrDefault(EventAggregationType::RaveShiftPoint);
    const auto challengerAggregation = master->GetAggregationOrDefault(EventAggregationType::EngineSpecific);
    const auto rankOf = [&](const Ref<EventAggregationBaseMaster>& aggregation, int number) -> std::optional<int> {
      const auto rank = data && aggregation ? data->Ranks.GetValueOrDefault({aggregation->Id, number}) : nullptr;
      return rank ? std::optional(rank->Rank) : std::nullopt;
    };
    const auto pinOf = [&](const Ref<EventRaveShiftMaster>& shift, int turn) {
      const auto club = EventRaveClubMaster::GetOrDefault(shift->ClubId);
      RaveMapClubData pin;
      pin.ClubId = shift->ClubId;
      pin.ClubName = club && !club->Name.IsAbsent() ? std::string(club->Name) : std::string();
      pin.Shift = shift;
      pin.TurnDisplayType = turn;
      pin.Position = PositionOf(shift->ClubId);
      pin.ShiftRank = rankOf(shiftAggregation, shift->Id);
      pin.ChallengerRank = rankOf(challengerAggregation, shift->ClubId);
      return pin;
    };
    const auto club = EventRaveClubMaster::GetOrDefault(now->ClubId);
    SetTitle(GameText::RaveMapHeader, club && !club->Name.IsAbsent() ? std::string(club->Name) : std::string());
    if (now->ClubId != 0) {
      auto pin = pinOf(now, 0);
      pin.MusicTrendIds = shiftData->CurrentMusicIds;
      pin.MemberTrendIds = shiftData->CurrentMemberTrendIds;
      pin.AudienceCount = shiftData->AudienceCount;
      pin.TierType = EventRaveClubHelper::TierOf(now->ClubId, shiftData->AudienceCount, shiftData->TierRank);
      _pins.Add(pin);
    }
    if (next && next->ClubId != 0) {
      auto pin = pinOf(next, 1);
      pin.MusicTrendIds = shiftData->NextMusicIds;
      pin.MemberTrendIds = shiftData->NextMemberTrendIds;
      pin.AudienceCount = -1;
      _pins.Add(pin);
    }
  }
  // Before the first recording the map is not drawn at all.
  _raveMap->GetGameObject()->SetActive(_phase != RaveTutorialPhase::Start);
  if (_phase != RaveTutorialPhase::Start) co_await _raveMap->ShowAsync(_pins);
  // The way through the first rave is shown only while one can still be played.
  _mapNotYet->SetActive(isOpen && _phase == RaveTutorialPhase::Start);
  _guide->SetActive(isOpen && _phase == RaveTutorialPhase::IsRecording);
  _guideText->SetText("録音できました！クラブを選んでラウンジに入りましょう。");
  if (data) co_await RaveDeckHelper::Initialize(data, master);
}

void EventRaveMapPresenter::CentreOnPins(const Array<RaveMapClubData>& clubDataArray) {
  // Without a pin there is nothing to centre on, and the map stays as it was shown.
  if (clubDataArray.IsEmpty()) return;
  Vector2 least = clubDataArray[0].Position;
  Vector2 most = least;
  for (const auto& pin : clubDataArray) {
    least = Min(least, pin.Position);
    most = Max(most, pin.Position);
  }
  _raveMap->MoveAndZoomAllClubCenter(least, most, -1, 0);
}

Ref<RaveMapClubObject> EventRaveMapPresenter::ShowTutorialPin() {
  if (_pins.IsEmpty()) return nullptr;
  const auto shown = _pins.FirstOrDefault([](const auto& pin) { return pin.TurnDisplayType == 0; });
  const auto pin = _raveMap->PinOf(shown.ClubId != 0 ? shown.ClubId : _pins[0].ClubId);
  if (!pin) return nullptr;
  _raveMap->SetMovable(false);
  _raveMap->ResetZoom();
  const Vector2 middle = _mapContent->Size() * 0.5f;
  _raveMap->MoveTo(middle, -1, 0);
  // Close enough that the pin reads as the lounge's does.
  _raveMap->ZoomTo(1, -1, 0);
  for (const auto& each : _pins) {
    if (const auto other = _raveMap->PinOf(each.ClubId); other && other != pin)
      other->GetGameObject()->SetActive(false);
  }
  pin->GetGameObject()->GetRectTransform()->SetAnchoredPosition(middle);
  return pin;
}

Task<> EventRaveMapPresenter::FinishOpenAsync() {
  // Once the reception has closed there is nothing to lead the player to, nor a recording button to point at: the map
  // shows all of itself.
  const bool leads = _master->IsOpeningTerm();
  // The map is laid out by now, so that it can be centred on its pins.
  const auto tutorialPin = leads && _phase == RaveTutorialPhase::IsRecording ? ShowTutorialPin() : nullptr;
  if (!tutorialPin && _phase != RaveTutorialPhase::Start) CentreOnPins(_pins);
  co_await Base::FinishOpenAsync();
  if (!leads) co_return;
  // Before the first recording, the way to one; after it, the way to a lounge.
  if (_phase == RaveTutorialPhase::Start) {
    co_await ShowTutorialOnceAsync("EventRaveMapPresenter_Tutorial", true);
    TutorialNavigator::Show(_recordingLiveButton, {}, TutorialNavigator::DefaultMargin, /*showCover=*/true);
  } else if (tutorialPin) {
    co_await ShowTutorialOnceAsync("EventRaveMapToLounge_Tutorial", false);
    TutorialNavigator::Show(tutorialPin->TapTarget(), {}, TutorialNavigator::DefaultMargin, /*showCover=*/true);
  }
}

Task<> EventRaveMapPresenter::ShowTutorialOnceAsync(std::string name, bool forceRead) {
  const auto saved = EventRaveSaveData::Load();
  if (saved->IsDisplayed(name)) co_return;
  saved->SetDisplayed(name);
  co_await TipsPopUp::ShowMultiGroupAsync(GameText::HowToPlay, _master->GetMultiGroupTipsPath(), name, forceRead);
}

Task<> EventRaveMapPresenter::ShowTipsAsync(TipsType tipsType) {
  const bool isGuide = tipsType == TipsType::Guide;
  co_await TipsPopUp::ShowMultiGroupAsync(isGuide ? GameText::StrategyGuide : GameText::HowToPlay,
                                          _master->GetMultiGroupTipsPath(),
                                          isGuide ? "EventRaveMapPresenter_Guide" : "EventRaveMapPresenter_Tips");
}

std::string EventRaveMapPresenter::BackgroundTexturePath() const { return EventRaveClubHelper::GetBackgroundPath(1); }

Task<> EventRaveMapPresenter::OpenClubAsync(int clubId) {
  EventRaveClubHelper::SetSelectClubId(clubId);
  // From a lounge, the map goes back to it, which opens again on the club chosen here: each visit of the map would
  // otherwise leave a map and a lounge more for Back to walk through.
  if (SceneManager::ExistsInStack(TypeOf<EventTopPresenter>()))
    co_return co_await SceneManager::BackToAsync<EventTopPresenter>();
  co_await Routes::EventTopOf.OpenAsync(_master);
}

}  // namespace Game
