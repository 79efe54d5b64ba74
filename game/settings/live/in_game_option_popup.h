#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class OptionPanelBase;

/// The lane and timing settings over a paused live, which follows them as they change.
class InGameOptionPopup : public ZVNPopupContentBase {
  COMPONENT(InGameOptionPopup, ZVNPopupContentBase);

 public:
  /// Ends when the player has decided and the settings are saved.
  Task<> ShowAsync() override;

 private:
  void Update() override;
  const Ref<OptionPanelBase>& Panel() const;
  /// Steps aside until the next touch or the back key.
  Task<> PeekAsync();

  /// For simple mode, and for manual mode.
  Array<Ref<OptionPanelBase>> _panels;
  bool _initialized = false;
};

}  // namespace Game
