/*
 * Two panels that copy settings from the current Option record into toggles and chips, and back
 * again on Save. UpdateData and Save mirror each other, so a setting added to one must be added to
 * the other. Save changes only the record's fields; writing the record to storage is left to the
 * caller.
 */
#include "game/settings/live/option_display_panels.h"

#include "game/app/settings/option.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/controls/option_choices.h"

namespace Game {

REGISTER(OptionLiveDisplayPanel, _mirror, _barLine, _doubleLine, _skillWindow, _skillLine, _skillCutin, _comboCutin,
         _tapEffect, _clubEffect, _feverEffect, _shaking, _resolutions, _frameRates, _mirrorInfoButton,
         _effectInfoButton);
REGISTER(OptionLiveJudgeViewPanel, _showFastSlowBorderToggles, _justPerfectViewTypeToggles);

// Pairs each toggle with the field it stands for. Loading and saving both walk this list, so a new
// switch needs one entry here and cannot be loaded without being saved.
Array<std::pair<Ref<Toggle>, bool Option::*>> OptionLiveDisplayPanel::Switches() const {
  return {{_mirror, &Option::Mirror},
          {_barLine, &Option::ShowBarLine},
          {_doubleLine, &Option::ShowDoubleLine},
          {_skillWindow, &Option::ShowSkillWindow},
          {_skillLine, &Option::ShowSkillLine},
          {_skillCutin, &Option::ShowSkillCutin},
          {_comboCutin, &Option::ShowComboCutin},
          {_tapEffect, &Option::ShowTapEffect},
          {_clubEffect, &Option::ShowClubEffect},
          {_feverEffect, &Option::ShowFeverEffect},
          {_shaking, &Option::Shaking}};
}

Task<> OptionLiveDisplayPanel::InitializeAsync() {
  SetInfoButton(_mirrorInfoButton, GameText::OptionMirrorDescription);
  SetInfoButton(_effectInfoButton, GameText::OptionEffectDescription);
  UpdateData(true);
  return {};
}

void OptionLiveDisplayPanel::UpdateData(bool doNotify) {
  const auto option = Option::Current();
  for (const auto& [toggle, setting] : Switches()) toggle->SetIsOn((*option).*setting);
  // Chips are known by position, so their order must match the meaning of the stored index. A
  // stored index without a chip selects the first one, and the next Save then writes 0 to the
  // record.
  _resolutions->Select(option->ResolutionIndex, doNotify);
  _frameRates->Select(option->InGameFrameRateIndex, doNotify);
}

void OptionLiveDisplayPanel::Save() {
  const auto option = Option::Current();
  for (const auto& [toggle, setting] : Switches()) (*option).*setting = toggle->IsOn();
  option->ResolutionIndex = _resolutions->Index();
  option->InGameFrameRateIndex = _frameRates->Index();
}

Task<> OptionLiveJudgeViewPanel::InitializeAsync() {
  UpdateData(true);
  return {};
}

void OptionLiveJudgeViewPanel::UpdateData(bool doNotify) {
  // The enumerator's number is used as the chip's index, and Save casts the index back. Chips must
  // therefore stand in the order of the enumerators, counted from 0 without gaps; reordering
  // either side would change what a stored setting means.
  _showFastSlowBorderToggles->Select(Option::Current()->ShowFastSlowBorder, doNotify);
  _justPerfectViewTypeToggles->Select(Option::Current()->JustPerfectViewType, doNotify);
}

void OptionLiveJudgeViewPanel::Save() {
  Option::Current()->ShowFastSlowBorder = static_cast<Evaluation>(_showFastSlowBorderToggles->Index());
  Option::Current()->JustPerfectViewType = static_cast<JustPerfectViewType>(_justPerfectViewTypeToggles->Index());
}

}  // namespace Game
