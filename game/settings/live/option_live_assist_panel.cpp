/*
 * Binds the assist controls to the current AssistOption record in both directions. A control
 * writes its field as soon as it changes, and a change seen in the record refreshes the controls
 * and the note preview. Refreshing sets the toggles without notifying, which keeps the two
 * directions from triggering each other. Save therefore has only to store the record.
 */
#include "game/settings/live/option_live_assist_panel.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/settings/controls/option_choices.h"
#include "game/settings/preview/notes_design_preview.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/need_manual_mode_button.h"

namespace Game {

REGISTER(OptionLiveAssistPanel, _preview, _simpleMode, _manualMode, _tap, _scratch, _slider, _fullAutoToggle,
         _disableSoflanToggles, _infoButtons, _infoTexts, _lock);

// The manual toggle has no entry: it is the opposite of the simple one, and UpdateData sets the
// pair together.
Array<std::pair<Ref<Toggle>, bool AssistOption::*>> OptionLiveAssistPanel::Switches() const {
  return {{_simpleMode, &AssistOption::IsSimpleMode},
          {_tap, &AssistOption::Tap},
          {_scratch, &AssistOption::Scratch},
          {_slider, &AssistOption::Slider},
          {_fullAutoToggle, &AssistOption::IsFullAuto}};
}

Task<> OptionLiveAssistPanel::InitializeAsync() {
  _lock->Initialize(false);
  // The controls must show the record before the handlers below are attached. OnSelected reports
  // the present chip on subscription, so chips not yet loaded would overwrite DisableSoflan.
  UpdateData(false);
  for (const auto& [toggle, setting] : Switches()) {
    // The record is looked up at each change and not captured, so the write goes to whichever one
    // is current then.
    toggle->OnChange().Subscribe(this, [setting](bool isOn) { (*AssistOption::Current()).*setting = isOn; });
  }
  _fullAutoToggle->OnChange().Where(std::identity()).Subscribe(this, [this] { ClearSingleAssists(); });
  // Chip 0 is off and chip 1 is on, so the flag is reversed: choosing chip 0 sets DisableSoflan to
  // true.
  _disableSoflanToggles->OnSelected().Subscribe(this,
                                                [](int index) { AssistOption::Current()->DisableSoflan = index == 0; });
  // Buttons and texts are paired by index, and extras are ignored: four buttons with three texts
  // give three working buttons.
  for (int index = 0; index < std::min(_infoButtons.Count(), _infoTexts.Count()); ++index) {
    AddSE(_infoButtons[index]->OnClick()).Subscribe(this, [help = _infoTexts[index]] {
      return Popup(GameText::Help).ShowOkPopupAsync(help);
    });
  }

  ObserveAssists().Subscribe(this, [this] {
    // Notifying is harmless here, as Select does nothing when the right chip is already on.
    UpdateData(true);
    return RefreshPreviewAsync();
  });
  const auto designs = [] {
    const auto option = Option::Current();
    return std::tuple(option->NotesDesignType, option->SliderLineType, option->SliderArrowType);
  };
  // The first value is only the present state, so the preview is redrawn just for later changes of
  // design.
  Observe(designs).Skip(1).Subscribe(this, [this] { return RefreshPreviewAsync(); });
  return {};
}

void OptionLiveAssistPanel::UpdateData(bool doNotify) {
  const auto assist = AssistOption::Current();
  _lock->ChangeValue(assist->IsSimpleMode);
  ResetTogglesWithoutNotify({_simpleMode, _manualMode}, assist->IsSimpleMode ? 0 : 1);
  for (const auto& [toggle, setting] : Switches()) toggle->SetIsOnWithoutNotify((*assist).*setting);
  _disableSoflanToggles->Select(assist->DisableSoflan ? 0 : 1, doNotify);
}

void OptionLiveAssistPanel::Save() { AssistOption::Current()->SaveAndProcessMissionAsync().Forget(); }

void OptionLiveAssistPanel::ClearSingleAssists() {
  AssistOption::Current()->SetStatusCode(0);
  // The status code changes the record behind the toggles, so they are read from it again.
  UpdateData(false);
}

Task<> OptionLiveAssistPanel::RefreshPreviewAsync() {
  const auto option = Option::Current();
  return _preview->UpdateNotesAsync(option->NotesDesignTypeClamped(), option->SliderLineTypeClamped(),
                                    option->SliderArrowTypeClamped(), _refresh.Token());
}

}  // namespace Game
