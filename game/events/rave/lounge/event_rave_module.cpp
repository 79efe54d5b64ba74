/*
 * Decides where entering the rave leads and fills the lounge panel on the event top. The route
 * handler stores the chosen club in EventRaveClubHelper, and InitializeAsync later reads it back
 * and compares it with the shifts held by the information view. From that comparison the lounge is
 * open, standing by or closed, and everything below it follows: buttons, trends, opponents and the
 * club's pin. The information view must be filled first, because its shifts and shift data are
 * used here without being fetched again.
 */
#include "game/events/rave/lounge/event_rave_module.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_top_presenter.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/lounge/event_rave_info_view.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/map/event_rave_map_presenter.h"
#include "game/events/rave/playback/rave_playback.h"
#include "game/events/rave/rave_kind.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventRaveModule, _freeLiveButton, _raveButton, _raveDisableButton, _mapButton, _explainButton, _infoButton,
         _trendPanel, _trendDisplay, _trendMusicView, _trendMemberView, _trendTextHintView, _clubObject, _sdCharacters,
         _categoryName, _sceneName, _closedMessage);

namespace {

constexpr char TutorialTipsName[] = "EventRaveModule_Tutorial";

/// The lounge of the club open now; between clubs, in a stand-by shift and in the tutorial, the club map.
Task<> OpenRaveAsync(Ref<EventMaster> event) {
  // A rave decided but never shown to its end, because the game was closed, is shown first.
  if (event->IsValidTerm() && co_await ResumeRaveAsync(event)) co_return;
  const auto shift = EventRaveClubHelper::NowShiftMaster();
  const bool inTutorial = EventRaveSaveData::Load()->GetTutorialPhase() != RaveTutorialPhase::Completed;
  if (!shift || shift->ClubId == 0 || inTutorial) co_return co_await Routes::RaveMap.OpenAsync(event);
  // The club must be selected before the event top opens, since InitializeAsync compares this id
  // with the shifts to choose the lounge's state.
  EventRaveClubHelper::SetSelectClubId(shift->ClubId);
  co_await Routes::EventTopOf.OpenAsync(event);
}

const Route route(Routes::RaveTop, &OpenRaveAsync);

int AggregationIdOf(const EventMaster& event, EventAggregationType type) {
  const auto aggregation = event.GetAggregationOrDefault(type);
  return aggregation ? aggregation->Id : 0;
}

// Ranks are keyed by an aggregation and a number within it: a shift id for shift points, a club id
// for challengers. A missing entry gives nullopt, which the pin shows as no place.
std::optional<int> RankOf(const EventRaveData& data, int aggregationId, int number) {
  const auto rank = data.Ranks.GetValueOrDefault({aggregationId, number});
  return rank ? std::optional(rank->Rank) : std::nullopt;
}

}  // namespace

Task<> EventRaveModule::InitializeAsync(Ref<EventRaveData> data, Ref<EventMaster> master,
                                        Ref<EventRaveInfoView> raveInfoView, Ref<EventInfo> eventInfo) {
  _master = master;
  // The map is handed the player's state in the event as the event top fetched it.
  const auto openMap = [master, eventInfo] {
    SceneManager::LoadSceneAsync<EventRaveMapPresenter>(master, eventInfo).Forget();
  };
  // Subscribed ahead of the early return below, so the explanation can also be opened in a closed
  // lounge.
  AddSE(_explainButton->OnClick()).Subscribe(this, [this] { return ShowTipsAsync("Tips"); });
  EventRaveClubHelper::UpdateFlyerBonusCount(*data);

  // The lounge draws from the shifts that the information beside it was filled with.
  const auto now = raveInfoView->NowShiftMaster();
  const auto next = raveInfoView->NextShiftMaster();
  const int selected = EventRaveClubHelper::SelectClubId();
  // Club 0 has no row: it is never open, and a lounge chosen before any club was is closed.
  const bool isOpen = now && now->ClubId != 0 && now->ClubId == selected;
  // With club 3 open now and club 5 next, selecting 3 gives an open lounge, 5 a stand-by and 4 a
  // closed one. If the same club is both current and next, open wins.
  const bool isStandBy = !isOpen && next && selected != 0 && next->ClubId == selected;
  const Ref<EventRaveShiftMaster> shift = isOpen ? now : isStandBy ? next : nullptr;
  _categoryName->SetText(GameText::Lounge);
  _closedMessage->SetActive(!shift);
  if (!shift) {
    for (const auto& button : {_freeLiveButton, _raveButton}) button->GetGameObject()->SetActive(false);
    _raveDisableButton->SetActive(false);
    _trendPanel->SetActive(false);
    for (const auto& figure : _sdCharacters) figure->GetGameObject()->SetActive(false);
    _clubObject->GetGameObject()->SetActive(false);
    _sceneName->GetGameObject()->SetActive(false);
    // The way on is the header's: from home the event opens on the club open now, or on the map between clubs.
    _mapButton->GetGameObject()->SetActive(false);
    // The deck state is initialized on this path too, although the closed lounge offers no way to
    // the deck select.
    co_await RaveDeckHelper::Initialize(data, master);
    co_return;
  }

  // The shift's data is always that of the current shift; in a stand-by its next members say what is coming.
  _shiftData = raveInfoView->EventRaveShiftData();
  AddSE(_freeLiveButton->OnClick()).Subscribe(this, [this] { return MoveRecordingAsync(); });
  _raveDisableButton->SetActive(isStandBy);
  _raveButton->GetGameObject()->SetActive(!isStandBy);
  AddSE(_raveButton->OnClick()).Subscribe(this, [this] { return MoveDeckSelectAsync(); });

  BindAsync(EventRaveClubHelper::GetTrendDisplayAsync(), _trendDisplay).Forget();
  _trendMusicView->ShowTrend(isStandBy ? _shiftData->NextMusicIds : _shiftData->CurrentMusicIds);
  _trendMemberView->ShowTrend(isStandBy ? _shiftData->NextMemberTrendIds : _shiftData->CurrentMemberTrendIds);
  // Both trend rows share one hint. It is placed within the trend display's bounds, whichever icon
  // was tapped.
  const auto showHint = [this](const TrendTap& tap) {
    _trendTextHintView->ShowText(_trendDisplay->GetTransform(), tap.Target, tap.Text);
  };
  _trendMusicView->OnTapIcon().Subscribe(this, showHint);
  _trendMemberView->OnTapIcon().Subscribe(this, showHint);

  co_await RaveDeckHelper::Initialize(data, master);

  // All figures are hidden first, because a stand-by shows no opponents and an open lounge may
  // have fewer opponents than figures.
  for (const auto& figure : _sdCharacters) figure->GetGameObject()->SetActive(false);
  if (!isStandBy) {
    // The update must finish before TargetData is read, as the figures are drawn from its result.
    co_await EventRaveClubHelper::UpdateTargetAsync(master->Id);
    const auto& targets = EventRaveClubHelper::TargetData();
    // The shorter list sets the limit: with three targets and five figures, the last two figures
    // stay hidden. Here now is never null, because a lounge that is not standing by at this point
    // is open.
    for (int i = 0; i < std::min(targets.Count(), _sdCharacters.Count()); ++i) {
      const auto model = RaveOpponentModel::From(*targets[i], master->Id, now->Id, now->ClubId, _shiftData);
      _sdCharacters[i]->GetGameObject()->SetActive(true);
      _sdCharacters[i]->SetCharacterIconData(model->LeaderCard, model->Name, Card::SDPose::Good, false);
    }
  }
  AddSE(_mapButton->OnClick()).Subscribe(this, openMap);

  const auto club = EventRaveClubMaster::GetOrDefault(shift->ClubId);
  const std::string clubName = club && !club->Name.IsAbsent() ? std::string(club->Name) : std::string();
  _sceneName->GetGameObject()->SetActive(!clubName.empty());
  _sceneName->SetText(GameText::ClubName.Format(clubName));
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return ShowTipsAsync("Info"); });

  RaveMapClubData pin;
  pin.ClubId = club ? club->Id : 0;
  pin.ClubName = clubName;
  pin.Shift = shift;
  // The pin shows its current tag for 0 and its next tag for any other value.
  pin.TurnDisplayType = isStandBy ? 1 : 0;
  // The shift data counts the audience of the club open now, which in a stand-by is not the
  // selected one, so the coming club starts from 0.
  pin.AudienceCount = isStandBy ? 0 : _shiftData->AudienceCount;
  pin.TierType = EventRaveClubHelper::TierOf(pin.ClubId, pin.AudienceCount, _shiftData->TierRank);
  pin.ShiftRank = RankOf(*data, AggregationIdOf(*master, EventAggregationType::RaveShiftPoint), shift->Id);
  pin.ChallengerRank = RankOf(*data, AggregationIdOf(*master, EventAggregationType::EngineSpecific), shift->ClubId);
  co_await _clubObject->ShowAsync(pin);

  // Reaching a lounge that is open or standing by ends the tutorial once the phase is IsRecording.
  // A closed lounge has returned above and leaves the phase as it was. This step comes last, so
  // the tips open over a panel that is already filled.
  if (data->TutorialPhase == RaveTutorialPhase::IsRecording) co_await EndTutorialAsync(data);
}

Task<> EventRaveModule::EndTutorialAsync(Ref<EventRaveData> data) {
  // The server is told first. If that call throws, neither the event data nor the save is marked
  // completed, and the next visit to such a lounge tries again.
  co_await ApiClient::Create<IEventRaveService>().UpdateTutorialPhaseAsync(RaveTutorialPhase::Completed);
  data->TutorialPhase = RaveTutorialPhase::Completed;
  const auto saved = EventRaveSaveData::Load();
  saved->SaveTutorialPhase(RaveTutorialPhase::Completed);
  // The tips appear once per save. The popup is not awaited, so the name is recorded as displayed
  // while the popup may still be open.
  if (!saved->IsDisplayed(TutorialTipsName)) {
    TipsPopUp::ShowMultiGroupAsync(GameText::Help, _master->GetMultiGroupTipsPath(), TutorialTipsName,
                                   /*forceRead=*/true)
        .Forget();
  }
  saved->SetDisplayed(TutorialTipsName);
}

Task<> EventRaveModule::ShowTipsAsync(std::string buttonType) {
  // The suffix picks the group of tips: "Info" gives "EventRaveModule_Info", and an empty type
  // gives the plain module name.
  const std::string name = buttonType.empty() ? "EventRaveModule" : "EventRaveModule_" + buttonType;
  return TipsPopUp::ShowMultiGroupAsync(GameText::HowToPlay, _master->GetMultiGroupTipsPath(), name,
                                        /*forceRead=*/false);
}

// Gives true while the event is open. Otherwise the message is awaited, the move home is started,
// and false tells the caller to open nothing of its own. The term is checked at the tap because
// the event may have ended while the panel stood open.
Task<bool> EventRaveModule::IsOpeningTermAsync() {
  if (_master->IsOpeningTerm()) co_return true;
  co_await ShowMessageAsync(GameText::EventEnded);
  Routes::Home.OpenAsync().Forget();
  co_return false;
}

Task<> EventRaveModule::MoveRecordingAsync() {
  if (co_await IsOpeningTermAsync()) Routes::RecordingMusicSelect.OpenAsync(_master).Forget();
}

Task<> EventRaveModule::MoveDeckSelectAsync() {
  if (co_await IsOpeningTermAsync()) Routes::RaveDeckSelect.OpenAsync(_master).Forget();
}

Task<Ref<EventModuleBase>> RaveEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  // The parts are captured by copy: this function returns a task, and the callback may run after
  // the caller's reference has gone.
  return EventTopPresenter::LoadModuleAsync<EventRaveModule>([parts](Ref<EventRaveModule> module) {
    return module->InitializeAsync(parts.Info->EventData.As<EventRaveData>(), parts.Master,
                                   parts.InfoView.As<EventRaveInfoView>(), parts.Info);
  });
}

}  // namespace Game
