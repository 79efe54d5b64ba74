/*
 * Starts the story select scene directly for debugging, initialising it with season 1 where a
 * route would otherwise supply the season.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/story/story_select/story_select_presenter.h"

namespace Game {
namespace {

class StorySelectDebugStarter : public ZVNDebugStarter<StorySelectPresenter> {
  COMPONENT(StorySelectDebugStarter, ZVNDebugStarter<StorySelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<StorySelectPresenter> scene) override {
    scene->Initialize(1);
    return {};
  }
};

}  // namespace

REGISTER(StorySelectDebugStarter);

}  // namespace Game
