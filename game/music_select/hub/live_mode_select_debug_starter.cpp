/*
 * Registers a starter that lets the live hub run for debugging; its behaviour comes entirely from
 * the `ZVNDebugStarter` template.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/music_select/hub/live_mode_select_presenter.h"

namespace Game {
namespace {

class LiveModeSelectDebugStarter : public ZVNDebugStarter<LiveModeSelectPresenter> {
  COMPONENT(LiveModeSelectDebugStarter, ZVNDebugStarter<LiveModeSelectPresenter>);
};

}  // namespace

REGISTER(LiveModeSelectDebugStarter);

}  // namespace Game
