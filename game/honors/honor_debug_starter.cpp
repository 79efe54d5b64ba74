/*
 * Registers a debug starter for the honor screen; its behavior comes from the ZVNDebugStarter
 * template.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/honors/honor_presenter.h"

namespace Game {
namespace {

class HonorDebugStarter : public ZVNDebugStarter<HonorPresenter> {
  COMPONENT(HonorDebugStarter, ZVNDebugStarter<HonorPresenter>);
};

}  // namespace

REGISTER(HonorDebugStarter);

}  // namespace Game
