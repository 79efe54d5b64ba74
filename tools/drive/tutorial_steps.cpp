/*
 * Registers a drive step that follows a resumed tutorial to its next screen. The player's phase
 * picks the name of a place, and a repeated check looks for that place and, until it is there,
 * taps what skips the story. The phase is read once, before the waiting, so the place sought stays
 * the same throughout.
 */
#include <iostream>

#include "game/app/player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using Game::TutorialPhase;

/// Where a launch goes on with the tutorial at this phase, once its story has been read.
std::string ResumingPlace(TutorialPhase phase) {
  switch (phase) {
    case TutorialPhase::Start: return "NameInputPopup";
    case TutorialPhase::FinishNameInput: return "SingleMusicSelectPresenter";
    case TutorialPhase::FinishGacha:
    case TutorialPhase::FinishChangeDeck: return "BeginnersMissionPresenter";
    case TutorialPhase::StartClub:
    case TutorialPhase::FinishCustomize:
    case TutorialPhase::FinishSetlist: return "ClubPresenter";
    default: return "HomePresenter";
  }
}

/// After `start`: skips the story that the tutorial plays on the way, and fails unless the game arrives where the
/// phase that the server gave says.
void ExpectTutorialResumed(Driver& driver, const Step&) {
  if (!Game::Player::IsSignedIn()) throw StepFailure("no player has signed in");
  const TutorialPhase phase = Game::Player::Profile().TutorialPhase();
  const std::string place = ResumingPlace(phase);
  // Null when no type has this name, which the check below allows for.
  const Engine::Type* scene = Engine::Type::Find(place);
  std::cout << "resuming the tutorial at " << ToString(phase) << " in " << place << std::endl;
  driver.WaitOut(
      [&]() -> std::string {
        const ScreenView view;
        // A place whose type is a module is reached once it is the current scene and loading is
        // over; any other name is looked for on the screen.
        const bool isThere = scene && scene->Is<Pumice::ModuleBase>()
                                 ? Pumice::SceneManager::IsCurrentScene(*scene) && !Pumice::SceneManager::IsLoading()
                                 : view.Find({.What = {place}}).Any();
        // An empty answer means arrival, which does not count while input is still blocked.
        if (isThere && !Pumice::InputBlockController::IsBlocking()) return "";
        // The skip word is tried before the menu handle, so it wins when both can be tapped. One
        // tap ends the check, as the view is out of date after it.
        for (const Word& skip : {Word{"スキップ", true}, Word{"ADV(Clone)/MenuHandle"}}) {
          const auto found = view.Find({.What = skip});
          if (found.Any() && view.Obstacle(*found.First()).empty()) {
            driver.Tap(view.PointOf(*found.First()));
            break;
          }
        }
        return "the tutorial at " + ToString(phase) + " did not go on in " + place;
      },
      60);
}

const StepDefinition expectTutorialResumed("expect-tutorial-resumed",
                                           "after start: skips the tutorial's story on the way and waits for the "
                                           "place where the tutorial goes on at the player's phase",
                                           &ExpectTutorialResumed);

}  // namespace
}  // namespace Tools
