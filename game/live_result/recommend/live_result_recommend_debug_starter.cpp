/*
 * Registers a debug starter component for the recommendation scene. The class adds nothing to its
 * base template, which receives the presenter as its argument.
 */
#include "game/live_result/recommend/live_result_recommend_presenter.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"

namespace Game {
namespace {

class LiveResultRecommendDebugStarter : public LiveResultDebugStarterBase<LiveResultRecommendPresenter> {
  COMPONENT(LiveResultRecommendDebugStarter, LiveResultDebugStarterBase<LiveResultRecommendPresenter>);
};

}  // namespace

REGISTER(LiveResultRecommendDebugStarter);

}  // namespace Game
