/*
 * Shows the button while the server's offer or the beginners' tutorial calls for it, checked anew
 * at each call of TryShowBeginner, and lets a click load the beginners' mission scene.
 */
#include "game/missions/beginners_button.h"

#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/missions/beginners/beginners_mission_presenter.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(BeginnersButton, _beginnersMissionButton);

void BeginnersButton::TryShowBeginner() {
  _beginnersMissionButton->SetActive(IsOffered || TutorialManager::IsBeginnerTutorial());
  _click = AddSE(_beginnersMissionButton->OnClick()).Subscribe([] {
    SceneManager::LoadSceneAsync<BeginnersMissionPresenter>().Forget();
  });
}

}  // namespace Game
