/*
 * Registers a debug starter bound to the favourite stamps presenter, adding no behaviour to the
 * base template.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/stamps/stamp_favorite_presenter.h"

namespace Game {
namespace {

class StampFavoriteDebugStarter : public ZVNDebugStarter<StampFavoritePresenter> {
  COMPONENT(StampFavoriteDebugStarter, ZVNDebugStarter<StampFavoritePresenter>);
};

}  // namespace

REGISTER(StampFavoriteDebugStarter);

}  // namespace Game
