/*
 * Edits the lane, note, timing and input settings in two sibling panels, one for each mode, that
 * share a single Option record. Only the panel of the present mode may write on Save, since the
 * other still holds older values. When the mode changes, the panel that becomes current first has
 * its sibling write its rows, then loads the record, so edits carry over. LiveOptionPanelSwitch
 * separately decides which of the two is visible.
 */
#include "game/settings/live/option_in_game_panel.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/controls/option_choices.h"
#include "game/settings/controls/option_items.h"
#include "game/settings/live/latency_adjust_popup.h"

namespace Game {

REGISTER(OptionInGamePanel, _laneViewRate, _laneSize, _laneLift, _laneAlpha, _laneLineAlpha, _noteSpeed, _noteSize,
         _longLineAlpha, _preBackColor, _autoColor, _latency, _tapTiming, _evaluationRange, _evaluationHeight,
         _scratchSensitivity, _mvBrightness, _evaluationTypeToggles, _laneViewRateInfoButton, _preBackColorInfoButton,
         _autoColorInfoButton, _latencyInfoButton, _tapTimingInfoButton, _evaluationTypeInfoButton, _autoAdjustButton,
         _manualOnlyRows, _isSimplePanel);
REGISTER(LiveOptionPanelSwitch, _optionInGamePanels);

// Only float settings shown without conversion belong here. Lane lift and scratch sensitivity are
// rounded to whole numbers, and the two timings change unit, so UpdateData and Apply handle those
// four by hand.
Array<std::pair<Ref<OptionSpinnerItem>, float Option::*>> OptionInGamePanel::PlainRows() const {
  return {{_laneViewRate, &Option::LaneViewRate},
          {_laneSize, &Option::LaneSize},
          {_laneAlpha, &Option::LaneAlpha},
          {_laneLineAlpha, &Option::LaneLineAlpha},
          {_noteSpeed, &Option::NoteSpeed},
          {_noteSize, &Option::NoteSize},
          {_longLineAlpha, &Option::LongLineAlpha},
          {_preBackColor, &Option::PreBackColor},
          {_autoColor, &Option::AutoColor},
          {_evaluationRange, &Option::EvaluationRange},
          {_evaluationHeight, &Option::EvaluationHeight},
          {_mvBrightness, &Option::MvBrightness}};
}

Task<> OptionInGamePanel::InitializeAsync() {
  // A newly made record carries the default settings, which become the values of the reset
  // buttons.
  const auto defaults = New<Option>();
  for (const auto& [row, setting] : PlainRows()) row->Initialize((*defaults).*setting);
  // The rows outside PlainRows reset to 0. A row added to neither list would have a reset button
  // that does nothing.
  for (const auto& row : {_laneLift, _latency, _tapTiming, _scratchSensitivity}) row->Initialize(0);
  for (const auto& row : _manualOnlyRows) row->SetActive(!_isSimplePanel);

  SetInfoButton(_laneViewRateInfoButton, GameText::OptionLaneViewRateDescription);
  SetInfoButton(_preBackColorInfoButton, GameText::OptionPreBackColorDescription);
  SetInfoButton(_autoColorInfoButton, GameText::OptionAutoColorDescription);
  SetInfoButton(_latencyInfoButton, GameText::OptionLatencyDescription);
  SetInfoButton(_tapTimingInfoButton, GameText::OptionTapTimingDescription);
  SetInfoButton(_evaluationTypeInfoButton, GameText::OptionEvaluationModeDescription);
  AddSE(_autoAdjustButton->OnClick()).Subscribe(this, [this] { return AdjustLatencyAsync(); });
  UpdateData(true);

  // The player's edits move to the panel that comes into view.
  Observe([this] { return IsCurrent(); }).Skip(1).Where(std::identity()).Subscribe(this, [this] {
    // Apply and not Save: the mode has already changed, so the sibling is no longer current and
    // its Save would write nothing. Loading must come second, or this panel would show the values
    // from before the sibling's edits.
    OtherPanel()->Apply();
    UpdateData(true);
  });
  return {};
}

void OptionInGamePanel::UpdateData(bool doNotify) {
  const auto option = Option::Current();
  for (const auto& [row, setting] : PlainRows()) row->SetValue((*option).*setting);
  _laneLift->SetValue(static_cast<float>(option->LaneLift));
  _scratchSensitivity->SetValue(static_cast<float>(option->ScratchSensitivity));
  // The spinner and the record use different units for timings. Apply converts back, and the two
  // conversions must undo each other, or a value would drift as it is loaded and saved.
  _latency->SetValue(ToShownTiming(option->Latency));
  _tapTiming->SetValue(ToShownTiming(option->TapTiming));
  _evaluationTypeToggles->Select(option->EvaluationType, doNotify);
}

void OptionInGamePanel::Save() {
  // Without this check, the panel of the other mode would overwrite the player's edits with its
  // own older rows.
  if (IsCurrent()) Apply();
}

void OptionInGamePanel::Apply() {
  const auto option = Option::Current();
  for (const auto& [row, setting] : PlainRows()) (*option).*setting = row->Value();
  // Rounding absorbs float error: 2.9999 is stored as 3, where a plain cast would give 2.
  option->LaneLift = RoundToInt(_laneLift->Value());
  option->ScratchSensitivity = RoundToInt(_scratchSensitivity->Value());
  option->Latency = ToStoredTiming(_latency->Value());
  option->TapTiming = ToStoredTiming(_tapTiming->Value());
  option->EvaluationType = static_cast<EvaluationType>(_evaluationTypeToggles->Index());
}

bool OptionInGamePanel::IsCurrent() const { return AssistOption::Current()->IsSimpleMode == _isSimplePanel; }

Ref<OptionInGamePanel> OptionInGamePanel::OtherPanel() const {
  // The search includes inactive objects, because LiveOptionPanelSwitch turns the other mode's
  // panel off. Both panels must stand under the same parent.
  const auto panels = GetGameObject()->Parent()->GetComponentsInChildren<OptionInGamePanel>(true);
  return panels.First([this](const Ref<OptionInGamePanel>& panel) { return panel != this; });
}

Task<> OptionInGamePanel::AdjustLatencyAsync() {
  // The popup takes and returns the latency in the shown unit, so nothing is converted here. On
  // cancel the row keeps its value; otherwise the record follows at the next Save.
  if (const auto latency = co_await ShowPopupAsync<LatencyAdjustPopup>(_latency->Value())) _latency->SetValue(*latency);
}

// This does not watch the mode, so it has to be called again after each change of mode.
void LiveOptionPanelSwitch::SwitchPanel() {
  const bool isSimpleMode = AssistOption::Current()->IsSimpleMode;
  _optionInGamePanels[0]->SetActive(isSimpleMode);
  _optionInGamePanels[1]->SetActive(!isSimpleMode);
}

}  // namespace Game
