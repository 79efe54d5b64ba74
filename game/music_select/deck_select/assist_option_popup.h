#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class OptionLiveAssistPanel;

/// The settings' page of modes and assists, as a popup of its own.
class AssistOptionPopup : public ZVNPopupContentBase {
  COMPONENT(AssistOptionPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed, with the changes saved or dropped.
  Task<> ShowAsync() override;

 private:
  Ref<OptionLiveAssistPanel> _panel;
};

}  // namespace Game
