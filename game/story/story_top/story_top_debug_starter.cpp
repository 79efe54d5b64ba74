/*
 * Registers the same kind of starter for StoryTopPresenter, again with everything left to the
 * template base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/story/story_top/story_top_presenter.h"

namespace Game {
namespace {

class StoryTopDebugStarter : public ZVNDebugStarter<StoryTopPresenter> {
  COMPONENT(StoryTopDebugStarter, ZVNDebugStarter<StoryTopPresenter>);
};

}  // namespace

REGISTER(StoryTopDebugStarter);

}  // namespace Game
