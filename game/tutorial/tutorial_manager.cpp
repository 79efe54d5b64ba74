/*
 * Derives from the stored phase whether a tutorial is running; without player data the answer is
 * no.
 */
#include "game/tutorial/tutorial_manager.h"

#include "game/app/player.h"

namespace Game {

bool TutorialManager::IsTutorial() {
  const auto user = Player::Data();
  return user && user->TutorialPhase != TutorialPhase::None && user->TutorialPhase != TutorialPhase::FinishBeginning;
}

}  // namespace Game
