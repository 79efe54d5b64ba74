/*
 * Hides the listed objects before the base scene opens, then switches them on in turn, without
 * waiting for the character.
 */
#include "game/scaffold/hub_scene_base.h"

#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(HubSceneBase, _characterModule, _revealed, _characterPosition, _revealInterval);

Task<> HubSceneBase::OpenAsync() {
  _characterModule->ShowRandomAsync(_characterPosition, /*reloadSpecialCharacter=*/true).Forget();
  for (const auto& each : _revealed) each->SetActive(false);
  return Base::OpenAsync();
}

Task<> HubSceneBase::FinishOpenAsync() { return WhenAll(RevealAsync(), Base::FinishOpenAsync()); }

// Three objects at 0.1 seconds come on at 0, 0.1 and 0.2. The local `block` lasts through
// `OnRevealed`.
Task<> HubSceneBase::RevealAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  for (int index = 0; index < _revealed.Count(); ++index) {
    if (index > 0) co_await Delay(_revealInterval);
    _revealed[index]->SetActive(true);
  }
  OnRevealed();
}

}  // namespace Game
