#pragma once

#include "game/settings/option_panel_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class NeedManualModeButton;
class OptionLiveSkinPreview;
class OptionLoopSpinnerItem;

/// The designs of notes and effects, and where the combo and the judgements appear.
class OptionLiveSkinPanel : public OptionPanelBase {
  COMPONENT(OptionLiveSkinPanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  void Save() override;

 private:
  Task<> RefreshPreviewAsync();

  Ref<OptionLoopSpinnerItem> _noteType, _tapEffectType, _sliderLineType, _sliderArrowType;
  Ref<OptionLoopSpinnerItem> _comboViewType, _evaluationViewType;
  Ref<OptionLiveSkinPreview> _notePreview;
  Ref<NeedManualModeButton> _lock;

  bool _isInitialized = false;
  Pumice::AutoCancellationTokenSource _refresh;
};

}  // namespace Game
