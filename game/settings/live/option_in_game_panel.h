#pragma once

#include "game/settings/option_panel_base.h"

namespace Game {

class Option;
class OptionChoices;
class OptionSpinnerItem;

/// Lanes, notes, timing and input. There is one for simple mode and one for manual mode; the present mode's writes.
class OptionInGamePanel : public OptionPanelBase {
  COMPONENT(OptionInGamePanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  void Save() override;
  /// Writes whatever the mode is.
  void Apply();

 private:
  /// The rows that show a setting as it is stored.
  Array<std::pair<Ref<OptionSpinnerItem>, float Option::*>> PlainRows() const;
  bool IsCurrent() const;
  /// The other mode's, which stands beside this one.
  Ref<OptionInGamePanel> OtherPanel() const;
  Task<> AdjustLatencyAsync();

  Ref<OptionSpinnerItem> _laneViewRate, _laneSize, _laneLift, _laneAlpha, _laneLineAlpha;
  Ref<OptionSpinnerItem> _noteSpeed, _noteSize, _longLineAlpha, _preBackColor, _autoColor;
  Ref<OptionSpinnerItem> _latency, _tapTiming, _evaluationRange, _evaluationHeight, _scratchSensitivity, _mvBrightness;
  Ref<OptionChoices> _evaluationTypeToggles;
  Ref<Button> _laneViewRateInfoButton, _preBackColorInfoButton, _autoColorInfoButton;
  Ref<Button> _latencyInfoButton, _tapTimingInfoButton, _evaluationTypeInfoButton;
  Ref<Button> _autoAdjustButton;
  Array<Ref<GameObject>> _manualOnlyRows;
  bool _isSimplePanel = false;
};

/// Shows the in-game panel of the present mode.
class LiveOptionPanelSwitch : public Component {
  COMPONENT(LiveOptionPanelSwitch, Component);

 public:
  void SwitchPanel();

 private:
  /// For simple mode, and for manual mode.
  Array<Ref<OptionInGamePanel>> _optionInGamePanels;
};

}  // namespace Game
