/*
 * Draws the rows that link the account to Apple or Twitter and runs the flows behind their
 * buttons. Initialize has to come first, since it makes the manager that UpdateUI and both button
 * flows dereference. UpdateUI only draws from the status it is handed; a press runs the manager's
 * register or removal flow, reports the result and calls _cbUpdateUI, through which a fresh status
 * comes back to UpdateUI.
 */
#include "game/account/sign_in/issue_transfer_elements.h"

#include "engine/core/failures.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "shared/services/api_status_code.h"
#include "shared/services/transfer_service.h"

namespace Game {

REGISTER(IssueTransferElementBase, _description, _cancelDescription, _cancelRegisterButton);
REGISTER(IssueTransferAppleElement, _signInWithAppleButton);
REGISTER(IssueTransferTwitterElement, _userName, _registerButton);

void IssueTransferElementBase::Initialize(std::function<void()> cbUpdateUI) {
  _cbUpdateUI = std::move(cbUpdateUI);
  _manager = CreateManager();
  AddSE(RegisterButton()->OnClick()).Subscribe(this, [this] { return RegisterAsync(); });
  AddSE(_cancelRegisterButton->OnClick()).Subscribe(this, [this] { return RemoveAsync(); });
}

const NullableString* IssueTransferElementBase::LinkedId(const Ref<TransferStatus>& status, TransferType type) {
  // No status, no entry for the service and an entry marked absent all give null, so callers test
  // a single pointer. It points into the status's own map and must not outlive it.
  const NullableString* id = status ? status->ServiceIds.Find(type) : nullptr;
  return id && !id->IsAbsent() ? id : nullptr;
}

void IssueTransferElementBase::UpdateUI(const Ref<TransferStatus>& transferStatus) {
  const bool linked = LinkedId(transferStatus, _manager->GetTransferType()) != nullptr;
  RegisterButton()->SetActive(!linked);
  _description->SetActive(!linked);
  _cancelRegisterButton->SetActive(linked);
  _cancelDescription->SetActive(linked);
}

Task<> IssueTransferElementBase::RegisterAsync() {
  co_await TellLinkOutcomeAsync(_manager->DoRegisterAsync(), _manager->GetTransferType());
  // Reached once an outcome has been told, refusals included; a cancelled flow throws above, and
  // the row stays as it was drawn.
  _cbUpdateUI();
}

Task<> IssueTransferElementBase::RemoveAsync() {
  const std::string service = DisplayName(_manager->GetTransferType());
  const auto removal = co_await _manager->CancelResisterAsync();
  if (removal.Is(ApiStatusCode::TransferUserNotFound)) {
    co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::SNSTransferUserNotFound.Format(service));
  } else {
    co_await ShowMessageAsync(GameText::SNSIssueTransferCanceled.Format(service));
  }
  // Runs after both messages: when the server knew of no link, the row still showed one and has to
  // be redrawn too.
  _cbUpdateUI();
}

Ref<SNSLoginManagerBase> IssueTransferAppleElement::CreateManager() {
  return New<AppleLoginManager>(Ref<GameObject>(GetGameObject()));
}

Ref<SNSLoginManagerBase> IssueTransferTwitterElement::CreateManager() { return New<TwitterLoginManager>(); }

void IssueTransferTwitterElement::UpdateUI(const Ref<TransferStatus>& transferStatus) {
  IssueTransferElementBase::UpdateUI(transferStatus);
  const NullableString* userName = LinkedId(transferStatus, TransferType::Twitter);
  if (userName) _userName->SetText(GameText::IssuedTwitterUserName.Format(*userName));
  SetActiveFromParent(_userName, userName != nullptr);
}

}  // namespace Game
