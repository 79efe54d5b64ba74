/*
 * Joins the preset chooser with the detailed option panels in one popup. An applied preset is
 * written over the current option, and the panels then reload from it.
 */
#include "game/settings/live/option_popup.h"

#include "engine/serialization/json.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/live/option_in_game_panel.h"
#include "game/settings/live/option_preset_panel.h"

namespace Game {

REGISTER(OptionPopup, _preset, _panelSwitch);
const Route route = Route::ToPopup<OptionPopup>(Routes::LiveOption.Target);

Task<> OptionPopup::ShowAsync() {
  SetTitle(GameText::LiveOption);
  AddSE(_preset->OnApply()).Subscribe(this, [this](int index) { ApplyPreset(index); });
  EveryValueChanged([] { return AssistOption::Current()->IsSimpleMode; }).Subscribe(this, [this] {
    _panelSwitch->SwitchPanel();
  });
  return Base::ShowAsync();
}

// The index is a position in SelectablePresets, not a master id. The preset's data is laid over
// the existing option object after Apply, and the panels are refreshed last because they read
// their values from that object.
void OptionPopup::ApplyPreset(int index) {
  const auto option = Option::Current();
  option->Preset = index;
  Apply();
  JsonSerializer::Overwrite(option, OptionPresetPanel::SelectablePresets()[index]->Data);
  for (const auto& panel : _panels) panel->UpdateData(false);
}

}  // namespace Game
