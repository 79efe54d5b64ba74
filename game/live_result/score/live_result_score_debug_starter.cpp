/*
 * Binds the shared debug starter base to the score presenter and registers the result as a
 * component, adding no behaviour of its own.
 */
#include "game/live_result/score/live_result_score_presenter.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"

namespace Game {
namespace {

class LiveResultScoreDebugStarter : public LiveResultDebugStarterBase<LiveResultScorePresenter> {
  COMPONENT(LiveResultScoreDebugStarter, LiveResultDebugStarterBase<LiveResultScorePresenter>);
};

}  // namespace

REGISTER(LiveResultScoreDebugStarter);

}  // namespace Game
