#include "game/missions/beginners_button.h"

#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/ui/popup/not_yet_available.h"

namespace Game {

REGISTER(BeginnersButton, _beginnersMissionButton);

void BeginnersButton::TryShowBeginner() {
  _beginnersMissionButton->SetActive(IsOffered || TutorialManager::IsTutorial());
  _click = AddSE(_beginnersMissionButton->OnClick()).Subscribe([] { NotYetAvailable(Upcoming::Missions); });
}

}  // namespace Game
