#pragma once

#include "game/settings/option_panel_base.h"

namespace Game {

class Option;
class OptionChoices;

/// What a live shows, and the resolution and frame rate that it takes on when it starts.
class OptionLiveDisplayPanel : public OptionPanelBase {
  COMPONENT(OptionLiveDisplayPanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  void Save() override;

 private:
  Array<std::pair<Ref<Toggle>, bool Option::*>> Switches() const;

  Ref<Toggle> _mirror, _barLine, _doubleLine, _skillWindow, _skillLine;
  Ref<Toggle> _skillCutin, _comboCutin, _tapEffect, _clubEffect, _feverEffect, _shaking;
  Ref<OptionChoices> _resolutions, _frameRates;
  Ref<Button> _mirrorInfoButton, _effectInfoButton;
};

/// When fast and slow are shown, and how a just-perfect is told apart.
class OptionLiveJudgeViewPanel : public OptionPanelBase {
  COMPONENT(OptionLiveJudgeViewPanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  void Save() override;

 private:
  Ref<OptionChoices> _showFastSlowBorderToggles, _justPerfectViewTypeToggles;
};

}  // namespace Game
