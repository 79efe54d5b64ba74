/*
 * Turns off the menu and header buttons as the scene initializes and routes the back button
 * through `BackAsync`, where the derived scene's `IsChanged` decides the sound and the question.
 */
#include "game/scaffold/disable_transition_scene_base.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/message.h"

namespace Game {

REGISTER(DisableTransitionSceneBase);

Task<> DisableTransitionSceneBase::InitializeAsync() {
  _menuButtonModule->Disable();
  _statusHeaderModule->DisableButtons();
  _backButtonModule->OnClickInScene().Subscribe(this, [this] { return BackAsync(); });
  return {};
}

Task<> DisableTransitionSceneBase::BackAsync() {
  SoundPlayer::Play(IsChanged() ? OutgameSE::OK : OutgameSE::Cancel);
  // Without changes the `&&` stops before the dialog; a refusal ends here and the scene stays.
  if (IsChanged() && !co_await ShowConfirmAsync(GameText::ReturnWithoutSavingChangesConfirm)) co_return;
  BackButtonModule::CheckAndBack();
}

}  // namespace Game
