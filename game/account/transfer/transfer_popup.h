#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class AppleLoginManager;
class InputField;
class SNSLoginManagerBase;
class Tab;

/// Replaces this device's account, at the title, by one from another device: by its account code and password, or
/// by a sign-in that is linked to it. The new login token is saved and the title starts again with it.
class TransferPopup : public ZVNPopupContentBase {
  COMPONENT(TransferPopup, ZVNPopupContentBase);

 public:
  NESTED_ENUM(TabType, int, SNS = Displayed(0, "SNSアカウントで連携"), InputCode = Displayed(1, "アカウントコードの入力"));

  Task<> ShowAsync() override;

 private:
  void UpdateDecideButton();
  Task<> TransferByCodeAsync();
  Task<> TransferBySignInAsync(Ref<SNSLoginManagerBase> manager);

  Ref<Tab> _tab;
  Array<Ref<GameObject>> _tabContents;
  Ref<InputField> _transferCodeInput;
  Ref<InputField> _passwordInput;
  Ref<Button> _signInWithAppleButton;
  Ref<Button> _twitterButton;
  Ref<SNSLoginManagerBase> _appleLoginManager;
  Ref<SNSLoginManagerBase> _twitterLoginManager;
  TabType _currentTabType = TabType::SNS;
  Ref<ButtonElement> _decideButton;
  bool _isValidCode = false;
  bool _isValidPassword = false;
};

}  // namespace Game
