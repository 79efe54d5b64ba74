/*
 * Turns the voltage a player asks for into the count that a live spends, and keeps the start
 * button's face in step with it. The slider writes each change to save data, while the button view
 * recalculates on slider changes and on a repeating timer, since the balance can move without any
 * input. Each pass compares the request with the current balance, publishes the result through
 * `_useCount` and hands both counts to the start button. `Initialize` has to run before any of
 * this, or `InitializeStockUse` for a live that leaves voltage alone.
 */
#include "game/music_select/deck_select/voltage_multiplier.h"

#include "engine/serialization/record_definition.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/widgets/sliders.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

DEFINE_RECORD_AS(VoltageMultiplierSaveData, "VoltageMultiplierSaveData");
REGISTER(LiveStartButtonView, _costFace, _voltageCountText, _voltageShortageCountText, _voltageMultiplierText,
         _startOnlyImage, _rehearsalImage, _requireUserVoltagePanel);
REGISTER(VoltageMultiplierSelectView, _normalTitle, _battleTitle, _voltageRecoveryButton, _voltageSlider, _rehearsalText);
REGISTER(VoltageMultiplierSelectButtonView, _button, _selectView, _startButtonView);

namespace {

constexpr int MaxMultiplier = 5;
constexpr float RefreshSeconds = 0.3f;

int CurrentVoltage() { return StaminaManager::GetCurrentValue(StaminaCategory::Voltage); }

}  // namespace

void VoltageMultiplierSaveData::SaveMultiplier(bool isDJSimulator, int value) {
  (isDJSimulator ? DJSimulatorMultiplier : Multiplier) = value;
  Save();
}

void LiveStartButtonView::SetNormal(int useCount, int requestUseCount, bool isShortage) {
  ShowCost(Format("{0}", useCount), useCount, isShortage);
  // The request is tested before the balance, so a request of 0 shows the rehearsal image even
  // when voltage is empty.
  ShowFace(requestUseCount == 0 ? _rehearsalImage : CurrentVoltage() == 0 ? _startOnlyImage : _costFace);
}

void LiveStartButtonView::SetRequireVoltage(int useCount, int requestUseCount, bool isShortage) {
  SetNormal(useCount, requestUseCount, isShortage);
  // This is the one setter that touches the panel; the others leave it as it was.
  _requireUserVoltagePanel->SetActive(requestUseCount == 0);
}

// A battle has a multiplier of one before any voltage is spent, so a `useCount` of 2 reads "+2"
// and multiplies by 3.
void LiveStartButtonView::SetBattle(int useCount, bool isShortage) {
  ShowCost(Format("+{0}", useCount), useCount + 1, isShortage);
  ShowFace(_costFace);
}

void LiveStartButtonView::ShowCost(const std::string& count, int multiplier, bool isShortage) {
  _voltageCountText->SetText(count);
  _voltageCountText->SetActive(!isShortage);
  _voltageShortageCountText->SetText(count);
  _voltageShortageCountText->SetActive(isShortage);
  _voltageMultiplierText->SetText(GameText::RewardsX.Format(GameText::XTimes.Format(multiplier)));
}

void LiveStartButtonView::ShowFace(const Ref<GameObject>& face) {
  for (const auto& each : {_costFace, _startOnlyImage, _rehearsalImage}) each->SetActive(each == face);
}

void VoltageMultiplierSelectView::Initialize(bool isBattle, bool isDJSimulator) {
  _isBattle = isBattle;
  _normalTitle->SetActive(!isBattle);
  _battleTitle->SetActive(isBattle);

  // The save data holds the full multiplier in both modes, while the battle slider leaves out the
  // free one. A saved 3 therefore puts the battle slider at 2 of at most 4, and moving it to 4
  // saves 5.
  const int included = isBattle ? 1 : 0;
  const auto saveData = VoltageMultiplierSaveData::Load();
  _voltageSlider->Initialize(MaxMultiplier - included);
  GetSlider()->SetValueWithoutNotify(static_cast<float>(saveData->GetMultiplier(isDJSimulator) - included));
  AddSE(GetSlider()->OnChange(), OutgameSE::Select).Subscribe(this, [this, saveData, isDJSimulator, included] {
    saveData->SaveMultiplier(isDJSimulator, RequestedCount() + included);
  });
}

const Ref<Slider>& VoltageMultiplierSelectView::GetSlider() const { return _voltageSlider->GetSlider(); }

int VoltageMultiplierSelectView::RequestedCount() const { return static_cast<int>(GetSlider()->Value()); }

Observable<> VoltageMultiplierSelectView::OnRecovery() const { return AddSE(_voltageRecoveryButton->OnClick()); }

void VoltageMultiplierSelectView::UpdateView() {
  const int requested = RequestedCount();
  const int voltage = CurrentVoltage();
  // Asking for 3 with 2 in hand spends 2 and counts as a shortage; the multiplier is then 2, or 3
  // in a battle.
  const int spent = std::min(requested, voltage);
  const int multiplier = _isBattle ? spent + 1 : spent;
  const bool isShortage = voltage < requested;
  const bool isRehearsal = !_isBattle && requested == 0;

  ShowCount(spent, /*addPlus=*/_isBattle, isShortage);
  _multiplierNormalObject->SetActive(!isShortage && !isRehearsal);
  _multiplierNormalText->SetActive(multiplier > 1);
  _noMultiplierNormalObject->SetActive(multiplier == 1);
  _multiplierEffectText->SetActive(!isRehearsal);
  // Outside battles an empty balance makes the multiplier 0, so the text falls back to the
  // multiplier that was asked for.
  SetInt(_multiplierEffectMultiplierText, multiplier > 0 ? multiplier : requested);
  _rehearsalText->SetActive(isRehearsal);
}

void VoltageMultiplierSelectButtonView::Initialize(VoltageRules rules) {
  _rules = rules;
  SetActive(true);
  _button->SetInteractable(!rules.IsLesson);
  _selectView->Initialize(rules.IsBattle, rules.IsDJSimulator);
  AddSE(_button->OnClick()).Subscribe(this, [this] { _selectView->SetActive(!_selectView->IsActiveSelf()); });
  _selectView->GetSlider()->OnChange().Subscribe(this, [this] { UpdateView(); });
  Timer(0, RefreshSeconds).Subscribe(this, [this] { UpdateView(); });
}

// Being inactive makes `UpdateView` return at once, so the face set here is not overwritten.
void VoltageMultiplierSelectButtonView::InitializeStockUse() {
  SetActive(false);
  _startButtonView->SetStartOnly();
}

void VoltageMultiplierSelectButtonView::Disable() {
  _button->SetInteractable(false);
  _selectView->SetActive(false);
}

// Only the children are hidden. The view itself stays active, so `UpdateView` still refreshes the
// count and the start button.
void VoltageMultiplierSelectButtonView::HideKeepingRoom() {
  _button->SetActive(false);
  _selectView->SetActive(false);
}

void VoltageMultiplierSelectButtonView::UpdateView() {
  if (!IsActiveSelf()) return;
  // A lesson returns before `_useCount` is set, so the count keeps its initial value.
  if (_rules.IsLesson) return _startButtonView->SetStartOnly();
  _selectView->UpdateView();

  const int requested = _selectView->RequestedCount();
  const int voltage = CurrentVoltage();
  // With a request of 3, a balance of 2 gives 2, but a balance of 0 gives 3, which keeps the
  // request alive for the recovery. A battle gives 0 there, as it can go ahead on its free
  // multiplier.
  const int count = voltage == 0 && !_rules.IsBattle ? requested : std::min(requested, voltage);
  _useCount.SetValue(count);
  if (_rules.IsBattle) {
    _startButtonView->SetBattle(count, voltage < requested);
  } else if (_rules.RequiresVoltage) {
    _startButtonView->SetRequireVoltage(count, requested, voltage < requested);
  } else {
    _startButtonView->SetNormal(count, requested, voltage < requested);
  }
}

}  // namespace Game
