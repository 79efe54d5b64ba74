#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// The tutorial's first step. It stays open until the server has accepted a name.
class NameInputPopup : public ZVNPopupContentBase {
  COMPONENT(NameInputPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup is gone.
  Task<> ShowAsync() override;

 private:
  Task<> ConfirmAsync();

  Ref<InputField> _inputField;
  bool _isConfirming = false;
};

}  // namespace Game
