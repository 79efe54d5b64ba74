/*
 * Shows the selectable presets in a spinner and reports the chosen position when the player
 * applies one. It does not change the option itself: whoever subscribes to OnApply does. It also
 * opens and closes the window of detailed settings.
 */
#include "game/settings/live/option_preset_panel.h"

#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/controls/option_items.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(OptionPresetPanel, _infoButton, _spinner, _name, _description, _applyButton, _toggleDetailButton,
         _detailWindow, _openIcon, _detailWindowSwitchText);

// Positions count selectable rows alone: if the second of three rows is not selectable, index 1
// means the third.
Array<Ref<OptionPresetMaster>> OptionPresetPanel::SelectablePresets() {
  return OptionPresetMaster::GetList().Where([](const Ref<OptionPresetMaster>& row) { return row->IsSelectable; });
}

Task<> OptionPresetPanel::InitializeAsync() {
  SetInfoButton(_infoButton, GameText::OptionPresetDescription);
  AddSE(_toggleDetailButton->OnClick()).Subscribe(this, [this] { return ToggleDetailAsync(); });

  const auto presets = SelectablePresets();
  _spinner->Initialize(Option::Current()->Preset, presets.Count());
  _applyButton->SetInteractable(presets.Any());
  // With no presets the apply button is already disabled, and leaving here keeps the handler below
  // from indexing an empty list.
  if (presets.IsEmpty()) return {};
  _spinner->OnValueChanged().Subscribe(this, [this, presets](int index) {
    _name->SetText(presets[index]->Name);
    _description->SetText(presets[index]->Description);
  });
  return {};
}

Observable<int> OptionPresetPanel::OnApply() const {
  // The spinner is read at the moment of the click.
  return _applyButton->OnClick().Select([this] { return _spinner->Value(); });
}

// The input block lasts until the coroutine ends, so a second tap cannot reverse the animation
// halfway.
Task<> OptionPresetPanel::ToggleDetailAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  const bool opens = !_detailWindow->IsActiveSelf();
  _detailWindowSwitchText->SetText(opens ? GameText::CloseDetailSettings : GameText::Open);
  // The window must be active to be seen growing or shrinking, so when closing it is switched off
  // only after the awaited tween.
  _detailWindow->SetActive(true);
  Tween::ScaleY(_openIcon, opens ? 1 : -1, DetailToggleDuration);
  co_await Tween::ScaleY(_detailWindow, opens ? 1 : 0, DetailToggleDuration);
  _detailWindow->SetActive(opens);
}

}  // namespace Game
