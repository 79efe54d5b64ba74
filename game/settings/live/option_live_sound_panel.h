#pragma once

#include "game/settings/option_panel_base.h"

namespace Game {

class OptionChoices;
class OptionVolumeItem;

/// The sound of a live, and the way to the tap sound presets.
class OptionLiveSoundPanel : public OptionPanelBase {
  COMPONENT(OptionLiveSoundPanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  void Save() override;

 private:
  Task<> OpenPresetsAsync();

  Ref<OptionVolumeItem> _liveSeVolumeSlider;
  Ref<OptionChoices> _sliderEffectToggles;
  Ref<Button> _sliderEffectInfoButton;
  Ref<Toggle> _stereoToggle, _monauralToggle;
  Ref<Button> _seSettingButton;
};

}  // namespace Game
