#pragma once

#include "game/settings/option_panel_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class AssistOption;
class NeedManualModeButton;
class NotesDesignPreview;
class OptionChoices;

/// Simple or manual mode, and which notes the game plays. Every control writes into the record at once.
class OptionLiveAssistPanel : public OptionPanelBase {
  COMPONENT(OptionLiveAssistPanel, OptionPanelBase);

 public:
  Task<> InitializeAsync() override;
  void UpdateData(bool doNotify) override;
  /// Also stores the record.
  void Save() override;

 private:
  Array<std::pair<Ref<Toggle>, bool AssistOption::*>> Switches() const;
  void ClearSingleAssists();
  Task<> RefreshPreviewAsync();

  Ref<NotesDesignPreview> _preview;
  Ref<Toggle> _simpleMode, _manualMode;
  Ref<Toggle> _tap, _scratch, _slider, _fullAutoToggle;
  /// Off, then on.
  Ref<OptionChoices> _disableSoflanToggles;
  Array<Ref<Button>> _infoButtons;
  Array<std::string> _infoTexts;
  Ref<NeedManualModeButton> _lock;

  Pumice::AutoCancellationTokenSource _refresh;
};

}  // namespace Game
