#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class LoginSaveData;

/// What a player may need before logging in: help, licences, and moving, recovering or deleting the account.
class TitleMenuPopup : public ZVNPopupContentBase {
  COMPONENT(TitleMenuPopup, ZVNPopupContentBase);

 public:
  static constexpr char SurveyUrlKey[] = "review-survey";

  /// The questionnaire's address for this player; empty when there is none.
  static Task<std::string> GetSurveyUrlAsync();

  /// Ends when the menu has closed: true when the player has twice confirmed that the account is to be deleted.
  Task<bool> ShowAsync(Ref<LoginSaveData> login);

 private:
  using Base::ShowAsync;
  Task<> ConfirmDeletionAsync(Ref<LoginSaveData> login);

  bool _isDeletionConfirmed = false;

  Ref<Button> _surveyButton;
  Ref<Button> _contactButton;
  Ref<Button> _licenseButton;
  Ref<Button> _transferButton;
  Ref<Button> _recoveryRequestButton;
  Ref<Button> _deleteAccountButton;
};

}  // namespace Game
