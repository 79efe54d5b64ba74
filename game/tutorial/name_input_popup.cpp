/*
 * Asks for the player's name, starting from the current one, and moves the tutorial on only after
 * the edit has succeeded.
 */
#include "game/tutorial/name_input_popup.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_profile.h"
#include "game/app/profile_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(NameInputPopup, _inputField);
const Route route = Route::ToPopup<NameInputPopup>(Routes::NameInput.Target);

Task<> NameInputPopup::ShowAsync() {
  SetTitle("プレイヤー名入力");
  _inputField->SetText(Player::Profile().Nickname());
  const auto confirm = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  confirm->SetText(GameText::Confirm);
  AddSE(confirm->OnClick()).Subscribe(this, [this] { return ConfirmAsync(); });
  // Last, because it ends only when the popup is gone; field and button must be ready by then.
  co_await Base::ShowAsync();
}

Task<> NameInputPopup::ConfirmAsync() {
  if (std::exchange(_isConfirming, true)) co_return;
  // Declared after the guard, so a second tap that is turned away does not clear the flag of the
  // request still running.
  const Disposable done([this] { _isConfirming = false; });

  if (!co_await ProfileHelper::EditNicknameAsync(_inputField->GetText())) {
    // After a refusal the popup stays open with the field active, and the phase is unchanged.
    _inputField->ActivateInputField();
    co_return;
  }
  TutorialManager::UpdatePhase(TutorialPhase::FinishNameInput);
  co_await HideAsync();
}

}  // namespace Game
