/*
 * Binds the shared debug starter to the experience presenter and registers it, with no behaviour
 * of its own.
 */
#include "game/live_result/exp/live_result_exp_presenter.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"

namespace Game {
namespace {

class LiveResultExpDebugStarter : public LiveResultDebugStarterBase<LiveResultExpPresenter> {
  COMPONENT(LiveResultExpDebugStarter, LiveResultDebugStarterBase<LiveResultExpPresenter>);
};

}  // namespace

REGISTER(LiveResultExpDebugStarter);

}  // namespace Game
