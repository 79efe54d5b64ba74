/*
 * Registers a debug starter for StoryChapter3TopPresenter; the class adds no behaviour of its own
 * to the template base.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/story/story_top/story_top_presenter.h"

namespace Game {
namespace {

class StoryChapter3TopDebugStarter : public ZVNDebugStarter<StoryChapter3TopPresenter> {
  COMPONENT(StoryChapter3TopDebugStarter, ZVNDebugStarter<StoryChapter3TopPresenter>);
};

}  // namespace

REGISTER(StoryChapter3TopDebugStarter);

}  // namespace Game
