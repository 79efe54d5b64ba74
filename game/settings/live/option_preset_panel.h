#pragma once

#include "game/settings/option_panel_base.h"

namespace Game {

class OptionLoopSpinnerItem;
struct OptionPresetMaster;

/// Offers ready-made sets of live settings, and folds the detailed settings below it away.
class OptionPresetPanel : public OptionPanelBase {
  COMPONENT(OptionPresetPanel, OptionPanelBase);

 public:
  static constexpr float DetailToggleDuration = 0.2f;

  static Array<Ref<OptionPresetMaster>> SelectablePresets();

  Task<> InitializeAsync() override;
  void Save() override {}
  /// An index into `SelectablePresets`.
  Observable<int> OnApply() const;

 private:
  Task<> ToggleDetailAsync();

  Ref<Button> _infoButton;
  Ref<OptionLoopSpinnerItem> _spinner;
  Ref<Text> _name;
  Ref<Text> _description;
  Ref<Button> _applyButton;
  Ref<Button> _toggleDetailButton;
  Ref<GameObject> _detailWindow;
  Ref<GameObject> _openIcon;
  Ref<Text> _detailWindowSwitchText;
};

}  // namespace Game
