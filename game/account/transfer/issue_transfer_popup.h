#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Shared {
struct TransferStatus;
}

namespace Game {

class IssueTransferAppleElement;
class IssueTransferTwitterElement;
class InputField;
class Tab;

/// Prepares this account to be taken over on another device: by a sign-in linked to it, or by an account code that
/// the server issues for a password that the player chooses. The device keeps neither the code nor the password.
class IssueTransferPopup : public ZVNPopupContentBase {
  COMPONENT(IssueTransferPopup, ZVNPopupContentBase);

 public:
  NESTED_ENUM(TabType, int, SNS = Displayed(0, "SNS連携"), InputCode = Displayed(1, "アカウントコード発行"));

  Task<> ShowAsync() override;

 private:
  Task<> RequestCheckTransferAlreadyIssuedAsync();
  Task<> InitializeInputCodeAsync();
  bool IsActiveInputCodeButton() const;
  Task<> UpdateUIAsync(bool requestCheckApi);
  Task<> DecideAsync();

  Ref<Tab> _tab;
  Array<Ref<GameObject>> _tabContents;
  Ref<InputField> _passwordInput;
  Ref<Text> _passwordLimitation;
  Ref<GameObject> _inputCodePanel;
  Ref<GameObject> _codeRevokingConfirmPanel;
  Ref<IssueTransferAppleElement> _apple;
  Ref<IssueTransferTwitterElement> _twitter;
  TabType _currentTabType = TabType::SNS;
  Ref<ButtonElement> _decideCodeButton;
  Ref<Shared::TransferStatus> _transferStatus;
};

/// Shows a code that was just issued with its password, and copies both.
class TransferCodeIssuedPopup : public ZVNPopupContentBase {
  COMPONENT(TransferCodeIssuedPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(std::string transferCode, std::string password);

 protected:
  struct Texts {
    std::string Title;
    std::string Copy;  // {0} the code, {1} the password.
    std::string CopiedTitle;
    std::string Copied;
  };
  Task<> ShowAsync(std::string transferCode, std::string password, Texts texts);

 private:
  Ref<Text> _transferCode;
  Ref<Button> _copyCodeButton;
  Ref<Text> _password;
};

/// The same in English, whatever the text table says.
class MigrationCodeIssuedPopup : public TransferCodeIssuedPopup {
  COMPONENT(MigrationCodeIssuedPopup, TransferCodeIssuedPopup);

 public:
  Task<> ShowAsync(std::string transferCode, std::string password);
};

}  // namespace Game
