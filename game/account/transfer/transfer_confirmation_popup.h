#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/transfer_user_info.h"

namespace Game {

/// Names the account that a take-over or an overwriting link concerns, and asks the player to go on. It only reports
/// the answer: the caller acts on it, and then closes the popup.
class TransferConfirmationPopup : public ZVNPopupContentBase {
  COMPONENT(TransferConfirmationPopup, ZVNPopupContentBase);

 public:
  /// Ends once open. `transferType` is the way the account would come, which the question does not change.
  Task<> ShowAsync(std::string userName, int level, TransferType transferType, bool isOverwriteRegister);

  /// Ends when the player confirms; cancelled when the player cancels, which also closes the popup. The first press
  /// decides, and a confirmed popup takes no more presses until the caller closes it.
  Task<> AcceptTransferTask() const { return _taskSource.GetTask(); }

 private:
  Ref<Text> _userName;
  Ref<Text> _level;
  Ref<Text> _description;
  TaskCompletionSource<> _taskSource;
};

/// Shows the question for `user`, and ends once the player has confirmed; cancelled when the player cancels. The popup
/// stays, without buttons, for the caller to close when it has acted.
Task<Ref<TransferConfirmationPopup>> ConfirmTransferAsync(Ref<TransferUserInfo> user, TransferType transferType,
                                                          bool isOverwriteRegister);

}  // namespace Game
