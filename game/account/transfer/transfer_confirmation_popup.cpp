/*
 * Asks the player to confirm an account and turns the two buttons into one awaitable answer.
 * ShowAsync fills in the texts and wires the buttons to the task source before the popup opens;
 * ConfirmTransferAsync then waits on that source and hands the open popup back to its caller.
 */
#include "game/account/transfer/transfer_confirmation_popup.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(TransferConfirmationPopup, _userName, _level, _description);

Task<> TransferConfirmationPopup::ShowAsync(std::string userName, int level, TransferType transferType,
                                            bool isOverwriteRegister) {
  SetTitle(isOverwriteRegister ? GameText::OverwriteRegisterAccount : GameText::TransferAccount);
  _description->SetText(isOverwriteRegister ? GameText::OverwriteRegisterAccountConfirm
                                            : GameText::TransferAccountConfirm);
  _userName->SetText(userName);
  _level->SetText(ToString(level));

  const auto cancel = co_await AddCancelButtonAsync();
  cancel->OnClick().Subscribe(this, [this] { _taskSource.TrySetCanceled(); });
  const auto confirm = co_await AddBottomButtonAsync(true);
  confirm->SetText(isOverwriteRegister ? GameText::OverwriteRegister : GameText::DoTransfer);
  // Both buttons are captured by value, as the handler runs after ShowAsync may have ended. They
  // are disabled before the result is set, so the caller does not resume while they still take
  // presses.
  AddSE(confirm->OnClick()).Subscribe(this, [this, cancel, confirm] {
    // The caller is acting on the answer now, and it closes the popup: a late cancel would close it under the caller.
    cancel->GetButton()->SetInteractable(false);
    confirm->GetButton()->SetInteractable(false);
    _taskSource.TrySetResult();
  });
  co_await Base::ShowAsync();
}

Task<Ref<TransferConfirmationPopup>> ConfirmTransferAsync(Ref<TransferUserInfo> user, TransferType transferType,
                                                          bool isOverwriteRegister) {
  const auto popup = co_await PopupCreator::CreateAsync<TransferConfirmationPopup>();
  co_await popup->ShowAsync(user->Name, user->Level, transferType, isOverwriteRegister);
  // A cancel leaves the coroutine here, so the caller gets no popup to close and nothing after its
  // own await runs.
  co_await popup->AcceptTransferTask();
  co_return popup;
}

}  // namespace Game
