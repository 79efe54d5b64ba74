#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// What a player may need before logging in: help, licences, and moving, recovering or deleting the account.
class TitleMenuPopup : public ZVNPopupContentBase {
  COMPONENT(TitleMenuPopup, ZVNPopupContentBase);

 public:

  /// The questionnaire's address for this player; empty when there is none.

  Task<> ShowAsync() override;

  /// Runs once the server has deleted the account, by when the menu has closed.
  std::function<void()> OnDeleteAccount;

 private:
  Task<> ConfirmDeletionAsync();
  Task<> DeleteAccountAsync();

  Ref<Button> _surveyButton;
  Ref<Button> _contactButton;
  Ref<Button> _licenseButton;
  Ref<Button> _transferButton;
  Ref<Button> _recoveryRequestButton;
  Ref<Button> _deleteAccountButton;
};

}  // namespace Game
