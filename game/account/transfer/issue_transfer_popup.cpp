/*
 * Issues an account code and offers the sign-in links in one popup, drawn from the transfer status
 * last fetched from the server. ShowAsync fetches that status, builds the code input and then
 * wires the tabs. From then on a tab change redraws from the held status, while the callback given
 * to the two sign-in elements, or a newly issued code, fetches it again. The bottom button leads
 * to DecideAsync, which either moves on from the reissue question or requests a code and shows it
 * in a second popup.
 */
#include "game/account/transfer/issue_transfer_popup.h"

#include "engine/device/device.h"
#include "engine/ui/text_field.h"
#include "game/account/sign_in/issue_transfer_elements.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "shared/consts/consts.h"
#include "shared/services/transfer_service.h"

namespace Game {

const Route route(Routes::IssueTransfer, [] { return ShowPopupAsync<IssueTransferPopup>(); });

REGISTER(IssueTransferPopup, _tab, _tabContents, _passwordInput, _passwordLimitation, _inputCodePanel,
         _codeRevokingConfirmPanel, _apple, _twitter);
REGISTER(TransferCodeIssuedPopup, _transferCode, _copyCodeButton, _password);
REGISTER(MigrationCodeIssuedPopup);

Task<> IssueTransferPopup::RequestCheckTransferAlreadyIssuedAsync() {
  _transferStatus = co_await ApiClient::Create<ITransferService>().GetTransferStatusAsync();
}

Task<> IssueTransferPopup::ShowAsync() {
  // The status and the decide button must both exist before the tabs are subscribed, because
  // UpdateUIAsync reads the one and sets the other on a tab change.
  co_await RequestCheckTransferAlreadyIssuedAsync();
  SetTitle(GameText::TransferData);
  co_await InitializeInputCodeAsync();

  const auto refresh = [this] { UpdateUIAsync(true).Forget(); };
  _apple->Initialize(refresh);
  _twitter->Initialize(refresh);

  const auto toggles = _tab->Create<TabType>();
  OnSelectChanged(toggles).Subscribe(this, [this](int index) {
    _currentTabType = static_cast<TabType>(index);
    UpdateUIAsync(false).Forget();
  });
  SetTabContent(toggles, _tabContents);
  co_await Base::ShowAsync();
}

Task<> IssueTransferPopup::InitializeInputCodeAsync() {
  co_await AddCancelButtonAsync();
  _decideCodeButton = co_await AddBottomButtonAsync(true);
  AddSE(_decideCodeButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });

  _passwordLimitation->SetText(GameText::PasswordLimitation.Format(TransferConsts::TransferPasswordMinLength,
                                                                   TransferConsts::TransferPasswordMaxLength));
  const Ref<TextField>& field = _passwordInput->Field();
  field->SetCharacterLimit(TransferConsts::TransferPasswordMaxLength);
  InputFieldAttention::Set(field, GameText::Password, TransferConsts::TransferPasswordMaxLength,
                           TransferConsts::TransferPasswordMinLength);
  field->OnValueChanged().Subscribe(this, [this](const std::string&) {
    // With a code issued the button means reissue and needs no password, so typing must not
    // disable it.
    if (_transferStatus->IsCodeIssued) return;
    _decideCodeButton->GetButton()->SetInteractable(IsActiveInputCodeButton());
  });
}

bool IssueTransferPopup::IsActiveInputCodeButton() const {
  // Only the minimum is tested here, as the field's character limit covers the maximum. The length
  // is in UTF-16 units, so a character outside the basic plane, such as most emoji, counts as two.
  return Utf16Length(_passwordInput->GetText()) >= TransferConsts::TransferPasswordMinLength;
}

Task<> IssueTransferPopup::UpdateUIAsync(bool requestCheckApi) {
  if (requestCheckApi) co_await RequestCheckTransferAlreadyIssuedAsync();
  // The button belongs to the code tab alone. There an issued code swaps the input for the reissue
  // question, and the button is enabled even with an empty password field.
  const bool onCode = _currentTabType == TabType::InputCode;
  _decideCodeButton->SetActive(onCode);
  if (onCode) {
    const bool issued = _transferStatus->IsCodeIssued;
    _inputCodePanel->SetActive(!issued);
    _codeRevokingConfirmPanel->SetActive(issued);
    _decideCodeButton->SetText(issued ? GameText::Reissue : GameText::Decide);
    _decideCodeButton->GetButton()->SetInteractable(issued || IsActiveInputCodeButton());
  } else {
    _apple->UpdateUI(_transferStatus);
    _twitter->UpdateUI(_transferStatus);
  }
}

Task<> IssueTransferPopup::DecideAsync() {
  if (_transferStatus->IsCodeIssued) {
    // Only once a new code is issued does the old one stop working.
    _transferStatus->IsCodeIssued = false;
    _passwordInput->SetText("");
    co_return co_await UpdateUIAsync(false);
  }
  // Copied before the request, so the popup shows the password the code was issued for even if the
  // field changes meanwhile.
  const std::string password = _passwordInput->GetText();
  const std::string code =
      co_await ApiClient::Create<ITransferService>().CreateTransferCodeAsync(password, TransferType::Code);
  co_await ShowPopupAsync<TransferCodeIssuedPopup>(code, password);
  // The status fetched now replaces the held one, so the panel follows what the server says of the
  // new code.
  co_await UpdateUIAsync(true);
}

// The issued code.

Task<> TransferCodeIssuedPopup::ShowAsync(std::string transferCode, std::string password) {
  co_await ShowAsync(std::move(transferCode), std::move(password),
                     {GameText::IssueTransferCodeComplete, GameText::TransferCodeCopy, GameText::Confirm,
                      GameText::TransferCodeCopyCompleted});
}

Task<> TransferCodeIssuedPopup::ShowAsync(std::string transferCode, std::string password, Texts texts) {
  SetTitle(texts.Title);
  _transferCode->SetText(transferCode);
  _password->SetText(password);
  // The strings are captured by value because a click can come after this coroutine and its
  // parameters are gone.
  AddSE(_copyCodeButton->OnClick()).Subscribe(this, [transferCode, password, texts] {
    Device::SetClipboard(Format(texts.Copy, transferCode, password));
    Popup(texts.CopiedTitle).ShowOkPopupAsync(texts.Copied).Forget();
  });
  co_await AddOKButtonAsync(true);
  co_await Base::ShowAsync();
}

Task<> MigrationCodeIssuedPopup::ShowAsync(std::string transferCode, std::string password) {
  // The base is named explicitly because this class's own ShowAsync hides its overloads. With code
  // AB12 and password pass, the copied text is "Transfer code: AB12", then "Password: pass" on the
  // next line.
  co_await TransferCodeIssuedPopup::ShowAsync(
      std::move(transferCode), std::move(password),
      {"Transfer Code Issued", "Transfer code: {0}\nPassword: {1}", "Confirm", "Copied the transfer code and password."});
}

}  // namespace Game
