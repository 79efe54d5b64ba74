#pragma once

#include "game/settings/multi_tab_option_popup.h"

namespace Game {

class LiveOptionPanelSwitch;
class OptionPresetPanel;

/// The settings of how a live looks, sounds and is judged: `SetShowPopup<OptionPopup>(AddSE(_button->OnClick()))`.
class OptionPopup : public MultiTabOptionPopup {
  COMPONENT(OptionPopup, MultiTabOptionPopup);

 public:
  Task<> ShowAsync() override;

 private:
  void ApplyPreset(int index);

  Ref<OptionPresetPanel> _preset;
  Ref<LiveOptionPanelSwitch> _panelSwitch;
};

}  // namespace Game
