/*
 * Runs the deck select from the start info it is given to the opening of the live. Initialisation
 * stores the info, works out whether an event's item pays, picks a deck and connects the controls.
 * A start then goes through confirmation, the costs, the cut-in and the opening, in that order,
 * because each step writes into the shared start info what the next one needs. The chosen deck is
 * kept in the save data alone, which the other steps read.
 */
#include "game/music_select/deck_select/live_deck_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/cards/deck/deck_selector.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_mode.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live/training/training_live_mode.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/deck_select/pre_live_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/popup/message.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(LiveDeckSelectPresenter, _preLiveModule, _chartInfoView, _deckView, _deckName, _startTrainingButton);
const Route route = Route::ToScene<LiveDeckSelectPresenter>("scene:LiveDeckSelect");
const Route startRoute(Routes::LiveDeckSelect, &LiveDeckSelectPresenter::LoadAsync);
// From the results' recommended song.
const Route backRoute(Routes::BackToLiveDeckSelect, [](Ref<LiveStartInfo> info) {
  return SceneManager::BackToAsync<LiveDeckSelectPresenter>(
      [info](auto scene) { return scene->InitializeAsync(info); });
});

namespace {

// The beginner's tutorial uses this deck in place of the saved one.
constexpr int TutorialDeckId = 1;

}  // namespace

/// A live whose scene does not open, say for a refused call, leaves the deck select usable again, with its song.
Task<> LiveDeckSelectPresenter::OpenLiveAsync(Destination<Ref<LiveStartInfo>> live, Ref<LiveStartInfo> info) {
  // Settled waits without throwing, so that a failure can be handled here before it is passed on.
  const auto opening = co_await LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(live.OpenAsync(info)).Settled();
  if (opening.IsSucceeded()) co_return;
  // Unless the refusal has sent the player elsewhere, as an ended event does.
  if (!IsDestroyed() && !SceneManager::IsLoading()) PlayPreview();
  // Raises the failure again for whoever watches the task.
  opening.Result();
}

Task<> LiveDeckSelectPresenter::LoadAsync(Ref<LiveStartInfo> startInfo) {
  return SceneManager::LoadSceneAsync<LiveDeckSelectPresenter>(startInfo);
}

Task<> LiveDeckSelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  // Comes first, as the title, the assist rule and the preview all read it.
  _startInfo = startInfo;
  const auto aggregation = EventAggregationBaseMaster::GetOrDefault(startInfo->EventAggregationId());
  // Stays null without an event aggregation. Null later means that no item is spent, so the deck
  // buttons ask for no payment and training may be offered.
  if (aggregation) _stockUseInfo = GetStockInfo(*aggregation);
  ShowTitle();
  _chartInfoView->SetData(*startInfo);

  const Array<int> deckIds = Player::Cards().Decks().Keys();
  const bool isForHighScore = aggregation && aggregation->AggregationType == EventAggregationType::Highscore;
  _deckView->Initialize(ScoreRankGaugeMaximum, ScoreRankMarks(), deckIds, isForHighScore,
                        startInfo->ParameterBonusMaster());
  _saveData = LiveDeckSelectSaveData::Load();
  const int deckId = TutorialManager::IsBeginnerTutorial() ? TutorialDeckId : _saveData->DeckId;
  // A saved deck that no longer exists gives way to the first one. The choice is written back to
  // the save data, so at least one deck has to exist.
  ChooseDeck(deckIds.Contains(deckId) ? deckId : deckIds.First());

  _preLiveModule->Initialize({.StockUseInfo = _stockUseInfo,
                              .ForceAssistOff = ForcesAssistOff(),
                              .IsLesson = startInfo->IsLesson(),
                              .CostsNoVoltage = startInfo->Mode().Deck(*startInfo).CostsNoVoltage,
                              .RequiresVoltage = startInfo->Mode().Deck(*startInfo).RequiresVoltage});
  ConnectControls();
  // Training needs a mode that offers it, and is hidden for lessons and for lives paid with an
  // item.
  _startTrainingButton->SetActive(startInfo->Mode().Deck(*startInfo).OffersTraining && !startInfo->IsLesson() &&
                                  !_stockUseInfo);
  // Nothing above waits, so this alone makes the method a coroutine.
  co_return;
}

// The tutorial's pointer and the tips exclude each other, and a live of an event shows neither
// unless the tutorial is running.
Task<> LiveDeckSelectPresenter::FinishOpenAsync() {
  PlayPreview();
  if (TutorialManager::IsBeginnerTutorial()) {
    TutorialNavigator::Show(_preLiveModule->StartButton());
  } else if (_startInfo->EventAggregationId() == 0) {
    ShowTipsOnce();
  }
  return {};
}

void LiveDeckSelectPresenter::PlayPreview() {
  // For a medley this is the first song. Playback is not awaited, so a slow load does not hold up
  // the scene.
  _startInfo->Charts.First()->Master->Music()->PlayPreviewAsync().Forget();
}

std::string LiveDeckSelectPresenter::SceneTitle() const {
  if (auto title = _startInfo->Mode().Deck(*_startInfo).Title) return *std::move(title);
  return GameText::FreeLive;
}

// Asked twice: at initialisation to lock the auto controls, and at the start to switch off assists
// that were set earlier.
bool LiveDeckSelectPresenter::ForcesAssistOff() const {
  return _startInfo->IsLesson() || _startInfo->Mode().Deck(*_startInfo).ForcesAssistOff ||
         _startInfo->RecordTechnicalScore;
}

void LiveDeckSelectPresenter::ShowTitle() {
  SetTitle(SceneTitle(), GameText::UnitConfirm);
  const auto event = EventMaster::GetCurrentOrDefault();
  const auto help = _startInfo->Mode().Deck(*_startInfo).EventHelp;
  // The usual help stays unless an event is current and the mode names a help of its own.
  if (event && help) _titleHeaderModule->OverrideInfoButtonTips(GameText::Help, event->GetMultiGroupTipsPath(), *help);
}

// Every change of deck comes through here, from the first display and from the selector, so that
// the saved id, the view and both buttons agree.
void LiveDeckSelectPresenter::ChooseDeck(int deckId) {
  _saveData->DeckId = deckId;
  // Behind the frame: a disk that refuses it costs the player a deck chosen again.
  _saveData->SaveSoon();
  const Ref<Deck> deck = Player::Cards().GetDeck(deckId);
  _deckView->ShowDeck(deckId);
  _deckName->SetText(deck->Name);
  // Only a missing item blocks the start button. Missing voltage does not, as the confirmation
  // offers to recover it.
  const bool canPay = !_stockUseInfo || _stockUseInfo->HasResource();
  _preLiveModule->StartButton()->SetInteractable(canPay && deck->IsFilledMainCards());
  _startTrainingButton->SetInteractable(deck->IsFilledMainCards());
}

void LiveDeckSelectPresenter::ConnectControls() {
  _preLiveModule->OnRecovery().Subscribe(this, [this] { return RecoverVoltageAsync(); });
  // The selector reports a position, not an id: with decks 1, 3 and 4, position 1 is deck 3.
  _deckView->OnSelectChanged().Subscribe(this, [this](int index) { ChooseDeck(_deckView->Data()[index]); });
  _deckView->OnTapCardIcon().Subscribe(this, [this](const DeckSlotTap& slot) {
    return Routes::LiveDeckCardSelect.OpenAsync(_saveData->DeckId, slot.Index, SceneTitle());
  });
  _preLiveModule->StartButton()->OnClick().Subscribe(this, [this] { return StartAsync(); });
  AddSE(_startTrainingButton->OnClick()).Subscribe(this, [this] { return StartTrainingAsync(); });
}

Task<> LiveDeckSelectPresenter::RecoverVoltageAsync() {
  co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync();
  // The recovery may have changed the voltage that the choice is drawn from.
  _preLiveModule->UpdateRecovery();
}

Task<bool> LiveDeckSelectPresenter::ConfirmStartAsync() {
  // A lesson skips the module's check of costs and only asks whether to start.
  if (!_startInfo->IsLesson()) co_return co_await _preLiveModule->ConfirmStartAsync();
  SoundPlayer::Play(OutgameSE::OK);
  co_return co_await ShowConfirmAsync(GameText::LessionNotConsumeVoltage, GameText::Cancel, GameText::LiveStart);
}

Task<> LiveDeckSelectPresenter::StartAsync() {
  // Held locally, so that the costs go to the same info throughout the waits below.
  const auto info = _startInfo;
  if (!co_await ConfirmStartAsync()) co_return;

  // Must come before PrepareLiveAsync, which copies the assists' status code into the start info.
  if (ForcesAssistOff()) AssistOption::Current()->SetOffAll();
  // A player who agreed to a rehearsal with empty voltage may still have a count of 2 chosen; it
  // becomes 0 here, and without a boost the live is then marked as a rehearsal.
  const bool spendsVoltage =
      !TutorialManager::IsBeginnerTutorial() && StaminaManager::GetCurrentValue(StaminaCategory::Voltage) > 0;
  info->VoltageUseCount = spendsVoltage ? _preLiveModule->VoltageUseCount() : 0;
  info->BoostUseCount = _preLiveModule->BoostUseCount();
  info->IsRehearsal = info->IsLesson() || (info->VoltageUseCount == 0 && info->BoostUseCount == 0);
  info->PreparedAt = DateTimeHelper::Now();
  // A mode that opens a live of its own still takes the deck, the cut-in and the assists from here.
  co_await PrepareLiveAsync();
  // True means that the mode has opened its live, so the solo live must not open as well.
  if (co_await info->Mode().OpensOwnLiveAsync(info)) co_return;
  // Not awaited: the start is done here, and OpenLiveAsync itself deals with a scene that fails to
  // open.
  OpenLiveAsync(Routes::SoloLive, info).Forget();
}

Task<> LiveDeckSelectPresenter::StartTrainingAsync() {
  if (!co_await ShowConfirmAsync(GameText::TrainingLiveConfirm)) co_return;
  // Before the copy below, so that the training gets the deck and the assists written here.
  co_await PrepareLiveAsync();
  // A training is a live of its own, of the chart chosen here, and leaves the live prepared here as it was; it plays
  // on that live's stage.
  const auto training = New<LiveStartInfo>(*_startInfo, LiveModes::Training(&_startInfo->Mode()));
  training->IsRehearsal = true;
  OpenLiveAsync(Routes::TrainingLive, training).Forget();
}

// Shows the cut-in with the deck's main cards, then fills in the deck and the assists. Both kinds
// of start use it.
Task<> LiveDeckSelectPresenter::PrepareLiveAsync() {
  // Input stays blocked while this object lives, which is until the method ends, also when the
  // cut-in fails.
  const auto block = InputBlockController::BlockWhileHeld();
  const Ref<Deck> deck = Player::Cards().GetDeck(_saveData->DeckId);
  const auto cards = deck->MainCardIds().Select([](int cardId) { return CardMaster::Get(cardId); });
  co_await LiveStartCutinModule::ShowAsync(cards, this);

  // Taken from the save data, the same source as the cards of the cut-in.
  _startInfo->DeckId = _saveData->DeckId;
  _startInfo->AssistStatus = AssistOption::Current()->StatusCode();
  _startInfo->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
}

}  // namespace Game
