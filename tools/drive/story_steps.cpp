#include "game/story/live/adv_live_deck_select_presenter.h"
#include "game/story/live/adv_live_starter.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/script.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

/// Leaves the unit screen of a story's live for the module that starts the same live at once, as a story that skips
/// that screen does.
void StartStoryLive(Driver& driver, const Step&) {
  driver.WaitForInput();
  const auto unitScreen = Pumice::SceneManager::CurrentScene().As<ADVLiveDeckSelectPresenter>();
  if (!unitScreen) throw StepFailure("the unit screen of a story's live is not showing");
  Pumice::SceneManager::LoadSceneAsync<ADVLiveStarter>(unitScreen->StartInfo(), Ref<Texture>()).Forget();
}

const StepDefinition startStoryLive(
    "start-story-live",
    "on the unit screen of a story's live, starts that live at once instead, without the screen, as a story may",
    &StartStoryLive);

}  // namespace
}  // namespace Tools
