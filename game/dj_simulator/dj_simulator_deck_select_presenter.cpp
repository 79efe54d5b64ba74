/*
 * Prepares a run: settles the deck, confirms the start and has the run opened on the server before
 * the simulator's scene loads. Both routes lead to `LoadAsync`, and the set list, null for a free
 * mix, is kept in `_setlist` for the live mode and the next scene. The chosen deck id lives in the
 * save data, where the start, the card select and the simulator's scene read it. A start goes
 * through `StartAsync`, `StartRunAsync` and `OpenRunAsync`, which closes a run left open before it
 * asks for a new one.
 */
#include "game/dj_simulator/dj_simulator_deck_select_presenter.h"

#include "engine/core/log.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/network/kept_finish.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_selector.h"
#include "game/dj_simulator/dj_simulator_live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/deck_select/pre_live_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/widgets/image_list_view.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_service.h"

namespace Game {

REGISTER(DJSimulatorSetlistView, _title, _jackets, _confirmButton);
REGISTER(DJSimulatorDeckSelectPresenter, _preLiveModule, _deckView, _deckName, _setlistView);

namespace {

constexpr char Category[] = "MIXHOUR";

/// The booth opens a free mix; a link in a text names a set list, "scene:DJSimulatorDeckSelect,2". A set list that the
/// master lacks opens a free mix too.
const Route linkRoute = Route::ToScene<DJSimulatorDeckSelectPresenter>(
    Routes::DJSimulatorDeckSelect.Target, [](Route::Parameters parameters) {
      // Without an index the id is 0, which is also what a free mix's start sends as its set list.
      const int setlistId = parameters.HasIndex(0) ? ParseInt(parameters[0]) : 0;
      return DJSimulatorDeckSelectPresenter::LoadAsync(DJSimulatorSetlistMaster::GetOrDefault(setlistId));
    });
const Route route(Routes::DJSimulatorDeckSelect, +[] { return DJSimulatorDeckSelectPresenter::LoadAsync(nullptr); });

/// One line per song, "1. title".
std::string SetlistLines(const DJSimulatorSetlistMaster& setlist) {
  return Join("\n", setlist.GetMusics().Select([](const Ref<DJSimulatorSetlistMusicMaster>& song) {
    return Format("{0}. {1}", song->Order, song->Music()->Name);
  }));
}

}  // namespace

Task<> ReportOpenRunAsync(Ref<DJSimulatorSaveData> record) {
  // A run without a song has nothing to report. Its record is left as it is, and the next start
  // overwrites its play id.
  if (record->PlayId <= 0 || record->PlayMusicIds().IsEmpty()) co_return;
  // The report closes the open run, as a start does: the run's finish that the device still keeps goes first.
  if (KeptFinish::IsUnanswered(LoginSaveData::Instance()->PlayerId())) co_await KeptFinish::SendBeforeStartAsync();
  // A run that the server has closed already, or never knew, is dropped: reporting it again would refuse every start.
  // One refused under a play id that the start's answer had spoilt goes again with the server's own.
  const auto send = [record] {
    // Reads the play id at each call, so a second send carries the id that was put into the record
    // in between. A failure other than these two refusals leaves the function before the reset,
    // and the run stays recorded.
    return ApiClient::Create<ILiveService>().SaveDJSimulatorMusicAsync.Handling(
        ApiStatusCode::LiveAlreadyEnded, ApiStatusCode::BadRequest)(record->PlayId, record->PlayMusicIds());
  };
  auto report = co_await send();
  // Only this refusal can come from a spoilt id. If 70 was refused and the server gives 71, the
  // record holds 71 by the second send; a bad request goes straight to being dropped.
  if (report.Is(ApiStatusCode::LiveAlreadyEnded) && co_await TakeGivenDJSimulatorPlayIdAsync(record))
    report = co_await send();
  if (report.IsRefused()) {
    Log::Info(Format("dj simulator: the open run {0} was refused, {1}", record->PlayId, ToString(report.Refusal())));
  }
  // Comes after the log, which still needs the play id.
  record->Reset();
}

void DJSimulatorSetlistView::Render(Ref<DJSimulatorSetlistMaster> setlist) {
  _setlist = setlist;
  _title->SetText(std::string(setlist->Name));
  _title->Play();
  _jackets->SetList(setlist->GetMusics().Select(
      [](const Ref<DJSimulatorSetlistMusicMaster>& song) { return song->Music()->JacketPathTermUnchecked(); }));
  // Wired at the first call only, or each further one would add a popup to the same tap. The
  // handler reads `_setlist` when tapped, so it lists the songs rendered last.
  if (!std::exchange(_isWired, true)) {
    AddSE(_confirmButton->OnClick()).Subscribe(this, [this] {
      return ShowPopupAsync<LongTextPopup>(std::string(_setlist->Name), SetlistLines(*_setlist));
    });
  }
  SetActive(true);
}

Task<> DJSimulatorDeckSelectPresenter::LoadAsync(Ref<DJSimulatorSetlistMaster> setlist) {
  return SceneManager::LoadSceneAsync<DJSimulatorDeckSelectPresenter>(setlist);
}

Task<> DJSimulatorDeckSelectPresenter::InitializeAsync(Ref<DJSimulatorSetlistMaster> setlist) {
  _setlist = setlist;
  if (setlist) {
    _setlistView->Render(setlist);
  } else {
    _setlistView->SetActive(false);
  }

  const Array<int> deckIds = Player::Cards().Decks().Keys();
  _deckView->Initialize(ScoreRankGaugeMaximum, ScoreRankMarks(), deckIds, /*showEventParameterBonus=*/false);
  _saveData = LiveDeckSelectSaveData::Load();
  // The saved deck may not be among the player's: with decks 1, 2 and 3 and a saved 5, deck 1 is
  // chosen and saved in its place. At least one deck is expected.
  ChooseDeck(deckIds.Contains(_saveData->DeckId) ? _saveData->DeckId : deckIds.First());

  SetTitle(Category, GameText::UnitConfirm);
  _preLiveModule->InitializeAsDJSimulator();
  // The handlers use `_saveData`, so they are connected once it is loaded and a deck is chosen.
  ConnectControls();
  co_return;
}

void DJSimulatorDeckSelectPresenter::ChooseDeck(int deckId) {
  _saveData->DeckId = deckId;
  // Behind the frame, as the live's deck select keeps it.
  _saveData->SaveSoon();
  const Ref<Deck> deck = Player::Cards().GetDeck(deckId);
  _deckView->ShowDeck(deckId);
  _deckName->SetText(deck->Name);
  // Set anew at each choice, so moving from a filled deck to one that lacks main cards turns the
  // start off again.
  _preLiveModule->StartButton()->SetInteractable(deck->IsFilledMainCards());
}

void DJSimulatorDeckSelectPresenter::ConnectControls() {
  _preLiveModule->OnRecovery().Subscribe(this, [this] { return RecoverVoltageAsync(); });
  // The index is a place in the view's list, not a deck id: with decks 1, 3 and 4, index 1 chooses
  // deck 3.
  _deckView->OnSelectChanged().Subscribe(this, [this](int index) { ChooseDeck(_deckView->Data()[index]); });
  _deckView->OnTapCardIcon().Subscribe(this, [this](const DeckSlotTap& slot) {
    return Routes::LiveDeckCardSelect.OpenAsync(_saveData->DeckId, slot.Index, Category);
  });
  _preLiveModule->StartButton()->OnClick().Subscribe(this, [this] { return StartAsync(); });
}

Task<> DJSimulatorDeckSelectPresenter::RecoverVoltageAsync() {
  co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync();
  _preLiveModule->UpdateRecovery();
}

Task<> DJSimulatorDeckSelectPresenter::StartAsync() {
  if (_isStarting) co_return;
  _isStarting = true;
  // Settled, so that a failed or declined start also gives the button back. A successful one may
  // have destroyed this scene, hence the check before the flag is written; `Result` then throws a
  // failure on to the caller.
  const auto started = co_await StartRunAsync().Settled();
  if (!IsDestroyed()) _isStarting = false;
  started.Result();
}

Task<> DJSimulatorDeckSelectPresenter::StartRunAsync() {
  if (!co_await _preLiveModule->ConfirmStartAsync()) co_return;
  // Taken after the confirmation, which needs the player's input, and held until this coroutine
  // ends, by failure too.
  const auto block = InputBlockController::BlockWhileHeld();
  const Ref<Deck> deck = Player::Cards().GetDeck(_saveData->DeckId);
  const auto cards = deck->MainCardIds().Select([](int cardId) { return CardMaster::Get(cardId); });
  co_await LiveStartCutinModule::ShowAsync(cards, this);
  co_await LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(OpenRunAsync());
}

Task<> DJSimulatorDeckSelectPresenter::OpenRunAsync() {
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  // Has to finish first: the mode's start writes the new play id into this same record.
  co_await ReportOpenRunAsync(record);

  const auto info = New<LiveStartInfo>(LiveModes::DJSimulator(_setlist));
  info->DeckId = _saveData->DeckId;
  // With no voltage left, the run is a rehearsal.
  info->VoltageUseCount =
      StaminaManager::GetCurrentValue(StaminaCategory::Voltage) > 0 ? _preLiveModule->VoltageUseCount() : 0;
  // Follows from the count: no voltage gives 0 and a rehearsal, while some voltage and a chosen
  // count of 2 give a paid run.
  info->IsRehearsal = info->VoltageUseCount == 0;
  // Awaited before the scene opens, since the simulator reads the play id from the record; a start
  // that fails opens no scene.
  co_await info->Mode().StartAsync(info);
  co_await Routes::DJSimulator.OpenAsync(_setlist);
}

}  // namespace Game
