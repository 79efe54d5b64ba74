/*
 * Registers a component that ties the generic debug starter to the comic heading scene, adding no
 * behaviour.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/story/comic/comic_view_presenter.h"

namespace Game {
namespace {

class ComicViewDebugStarter : public ZVNDebugStarter<ComicViewPresenter> {
  COMPONENT(ComicViewDebugStarter, ZVNDebugStarter<ComicViewPresenter>);
};

}  // namespace

REGISTER(ComicViewDebugStarter);

}  // namespace Game
