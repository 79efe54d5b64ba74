#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/account/sign_in/sns_login_manager.h"
#include "game/prelude.h"

namespace Shared {
struct TransferStatus;
}

namespace Game {

/// A row of the account link tab: whether the account is linked to one outside sign-in, with the button that links it
/// or the one that removes the link. Each press runs a flow of the row's manager, tells the player how it went, and
/// then asks the popup to read the status again.
class IssueTransferElementBase : public Component {
  COMPONENT(IssueTransferElementBase, Component);

 public:
  /// `cbUpdateUI` reads the status again and redraws both rows.
  void Initialize(std::function<void()> cbUpdateUI);
  virtual void UpdateUI(const Ref<Shared::TransferStatus>& transferStatus);

 protected:
  virtual Ref<SNSLoginManagerBase> CreateManager() = 0;
  virtual const Ref<Button>& RegisterButton() const = 0;
  /// The account's identifier at the service; absent while it is not linked.
  static const NullableString* LinkedId(const Ref<Shared::TransferStatus>& status, TransferType type);

  Ref<Text> _description;
  Ref<Text> _cancelDescription;
  Ref<Button> _cancelRegisterButton;
  Ref<SNSLoginManagerBase> _manager;

 private:
  Task<> RegisterAsync();
  Task<> RemoveAsync();

  std::function<void()> _cbUpdateUI;
};

class IssueTransferAppleElement : public IssueTransferElementBase {
  COMPONENT(IssueTransferAppleElement, IssueTransferElementBase);

 protected:
  Ref<SNSLoginManagerBase> CreateManager() override;
  const Ref<Button>& RegisterButton() const override { return _signInWithAppleButton; }

 private:
  Ref<Button> _signInWithAppleButton;
};

class IssueTransferTwitterElement : public IssueTransferElementBase {
  COMPONENT(IssueTransferTwitterElement, IssueTransferElementBase);

 public:
  void UpdateUI(const Ref<Shared::TransferStatus>& transferStatus) override;

 protected:
  Ref<SNSLoginManagerBase> CreateManager() override;
  const Ref<Button>& RegisterButton() const override { return _registerButton; }

 private:
  Ref<Text> _userName;
  Ref<Button> _registerButton;
};

}  // namespace Game
