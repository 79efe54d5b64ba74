/*
 * Registers a component that ties the generic debug starter to the comic list scene, adding no
 * behaviour.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/story/comic/comic_top_presenter.h"

namespace Game {
namespace {

class ComicTopDebugStarter : public ZVNDebugStarter<ComicTopPresenter> {
  COMPONENT(ComicTopDebugStarter, ZVNDebugStarter<ComicTopPresenter>);
};

}  // namespace

REGISTER(ComicTopDebugStarter);

}  // namespace Game
