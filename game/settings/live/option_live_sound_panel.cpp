/*
 * Edits the sound options of a live and leads on to the tap sound presets. UpdateData fills the
 * controls from the option and Save reads them back. Moving to the presets closes the surrounding
 * settings popup, so changed settings are first confirmed and saved.
 */
#include "game/settings/live/option_live_sound_panel.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/controls/option_choices.h"
#include "game/settings/controls/option_items.h"
#include "game/settings/live_se/live_se_preset_list_popup.h"
#include "game/settings/multi_tab_option_popup.h"
#include "game/ui/popup/message.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(OptionLiveSoundPanel, _liveSeVolumeSlider, _sliderEffectToggles, _sliderEffectInfoButton, _stereoToggle,
         _monauralToggle, _seSettingButton);

Task<> OptionLiveSoundPanel::InitializeAsync() {
  // The slider's cue comes from the sound the player has set for Tap1, not from a fixed one.
  _liveSeVolumeSlider->UpdateCue(LiveSEMaster::GetAcbPath(Player::Songs().LiveSEs()[LiveSECategory::Tap1]));
  SetInfoButton(_sliderEffectInfoButton, GameText::OptionSliderEffectDescription);
  AddSE(_seSettingButton->OnClick()).Subscribe(this, [this] { return OpenPresetsAsync(); });
  UpdateData(true);
  return {};
}

void OptionLiveSoundPanel::UpdateData(bool doNotify) {
  const auto option = Option::Current();
  for (const auto& volume : GetComponentsInChildren<OptionVolumeItem>(true)) volume->UpdateData();
  _sliderEffectToggles->Select(option->SoundEffectType, doNotify);
  // Index 0 is stereo and 1 is monaural. This pair stays silent even when doNotify is true.
  ResetTogglesWithoutNotify({_stereoToggle, _monauralToggle}, option->IsStereo ? 0 : 1);
}

void OptionLiveSoundPanel::Save() {
  Option::Current()->SoundEffectType = static_cast<SoundEffectType>(_sliderEffectToggles->Index());
  Option::Current()->IsStereo = _stereoToggle->IsOn();
}

// Apply comes first, so the panels' edits are in place for the change check and the saves.
// Declining returns before anything is saved or hidden.
Task<> OptionLiveSoundPanel::OpenPresetsAsync() {
  const auto settings = GetComponentInParent<MultiTabOptionPopup>();
  settings->Apply();
  if (settings->IsChangeSettingValue()) {
    if (!co_await ShowConfirmAsync(GameText::IsApplySESetting, GameText::Cancel, GameText::ApplyAndMove))
      co_return;
    Option::Current()->ValidateAndSaveAsync().Forget();
    AssistOption::Current()->SaveAndProcessMissionAsync().Forget();
  }
  // Hiding is not awaited, so the preset list opens while this popup closes. Nothing after this
  // line touches the panel's members, and that should stay so.
  settings->HideAsync().Forget();
  co_await ShowPopupAsync<LiveSEPresetListPopup>();
}

}  // namespace Game
