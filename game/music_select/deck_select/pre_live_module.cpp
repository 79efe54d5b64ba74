/*
 * Drives the controls shared by screens that lead to a live: what the live spends, the assists and
 * the start button. Initialisation decides between voltage and an event's item, and connects the
 * assists to the saved options. The owner connects the start button itself, asks ConfirmStartAsync
 * whether to go on, and reads the two use counts afterwards.
 */
#include "game/music_select/deck_select/pre_live_module.h"

#include "game/app/links/routes/account.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/music_select/deck_select/event_stock_select.h"
#include "game/music_select/deck_select/voltage_multiplier.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/popup.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(PreLiveModule, _voltageMultiplierSelect, _eventStockSelect, _optionButton, _startButton, _autoToggle,
         _autoButton, _autoCover);

namespace {

Task<> SaveFullAutoAsync(bool isFullAuto) {
  const auto assists = AssistOption::Current();
  assists->IsFullAuto = isFullAuto;
  // Full auto and the single assists do not go together, so a change of the toggle in either
  // direction resets the latter.
  assists->SetStatusCode(0);
  return assists->SaveAndProcessMissionAsync();
}

}  // namespace

void PreLiveModule::Initialize(const PreLiveModuleInfo& info) {
  if (TutorialManager::IsBeginnerTutorial()) {
    // Saved, so the simple mode outlasts the tutorial's screen.
    AssistOption::Current()->IsSimpleMode = true;
    AssistOption::Current()->Save();
  }
  _costsNoVoltage = info.CostsNoVoltage;
  // Kept for the confirmation, where it is passed on to the recovery popup.
  _isRequireVoltage = info.IsGrowth || info.RequiresVoltage;

  // Any one of the three is enough to put the voltage choice aside: a caller that does not use
  // voltage, an item that pays, or a mode without cost.
  const bool isStockUse = !info.UseVoltage || info.StockUseInfo || info.CostsNoVoltage;
  if (isStockUse) {
    _voltageMultiplierSelect->InitializeStockUse();
  } else {
    _voltageMultiplierSelect->Initialize(
        {.IsLesson = info.IsLesson, .IsBattle = info.IsBattle, .RequiresVoltage = _isRequireVoltage});
  }
  // The beginner lesson's live spends no voltage whatever the choice, and its pointer comes to the start button
  // across the choice's room: from above it would lie over the deck's gauge and buttons.
  if (TutorialManager::IsBeginnerTutorial()) _voltageMultiplierSelect->HideKeepingRoom();
  // Without an item the button is never initialised, and its use amount stays at the initial 0.
  if (info.StockUseInfo) _eventStockSelect->Initialize(info.StockUseInfo);
  ConnectAssists(info.ForceAssistOff);
}

void PreLiveModule::InitializeAsDJSimulator() {
  _voltageMultiplierSelect->Initialize({.IsDJSimulator = true});
  _optionButton->SetActive(false);
  _autoButton->SetActive(false);
}

void PreLiveModule::ConnectAssists(bool forceAssistOff) {
  AddSE(_optionButton->OnClick()).Subscribe(this, [this] { return EditOptionsAsync(); });

  // Forcing assists off only covers and locks the controls here; the saved options are not
  // changed.
  _autoCover->SetActive(forceAssistOff);
  _autoToggle->SetInteractable(!forceAssistOff);
  _autoButton->SetInteractable(!forceAssistOff);
  ShowFullAuto();
  _autoToggle->OnChange().Subscribe(this, [](bool isOn) { return SaveFullAutoAsync(isOn); });
  // Flips the toggle with notification, so that a tap on the button is saved by the same handler
  // as a tap on the toggle.
  AddSE(_autoButton->OnClick()).Subscribe(this, [this] { _autoToggle->SetIsOn(!_autoToggle->IsOn()); });
}

// Without notifying, which would clear the single assists that the player has just chosen.
void PreLiveModule::ShowFullAuto() { _autoToggle->SetIsOnWithoutNotify(AssistOption::Current()->IsFullAuto); }

Task<> PreLiveModule::EditOptionsAsync() {
  co_await Routes::LiveOption.OpenAsync();
  // The options may have changed full auto, which the toggle does not notice by itself.
  ShowFullAuto();
}

void PreLiveModule::Disable() {
  _startButton->SetInteractable(false);
  SetNotUseVoltage();
}

void PreLiveModule::SetNotUseVoltage() {
  _optionButton->SetInteractable(false);
  _voltageMultiplierSelect->Disable();
}

void PreLiveModule::UpdateRecovery() { _voltageMultiplierSelect->UpdateView(); }

int PreLiveModule::VoltageUseCount() const { return _voltageMultiplierSelect->UseCount().Value(); }

int PreLiveModule::BoostUseCount() const { return _eventStockSelect->UseAmount(); }

Observable<int> PreLiveModule::OnChangeVoltageUseCount() const { return _voltageMultiplierSelect->UseCount(); }

Observable<> PreLiveModule::OnRecovery() const { return _voltageMultiplierSelect->OnRecovery(); }

// True lets the caller start. With a count of 2 and voltage left it is true at once; with a count
// of 2 and empty voltage the recovery popup comes first; with nothing to spend the player confirms
// a rehearsal.
Task<bool> PreLiveModule::ConfirmStartAsync(bool isMultiLiveNow) {
  // The count may be a moment old, and must not outrun a voltage that has just come back from empty.
  UpdateRecovery();
  const bool spendsNothing = VoltageUseCount() == 0 && BoostUseCount() == 0;
  // Only an empty voltage counts as lacking, and a live that spends just an item does not look at
  // it.
  const bool lacksVoltage = VoltageUseCount() > 0 && StaminaManager::GetCurrentValue(StaminaCategory::Voltage) == 0;
  if (!spendsNothing && !lacksVoltage) co_return true;

  if (!isMultiLiveNow) SoundPlayer::Play(OutgameSE::OK);
  // A mode that costs nothing starts without the question, as spending nothing is normal there.
  if (spendsNothing) co_return _costsNoVoltage || co_await Popup::ConfirmRehearsalAsync();

  const auto choice = co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(!_isRequireVoltage, isMultiLiveNow);
  if (choice == StaminaRecoveryChoices::Rehearsal && co_await Popup::ConfirmRehearsalAsync()) co_return true;
  // After a recovery the answer is still false: the player sees the new voltage and presses start
  // again.
  UpdateRecovery();
  co_return false;
}

}  // namespace Game
