/*
 * Registers a debug starter for HomePresenter; all behaviour comes from the ZVNDebugStarter
 * template.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/home/home_presenter.h"

namespace Game {
namespace {

class HomeDebugStarter : public ZVNDebugStarter<HomePresenter> {
  COMPONENT(HomeDebugStarter, ZVNDebugStarter<HomePresenter>);
};

}  // namespace

REGISTER(HomeDebugStarter);

}  // namespace Game
