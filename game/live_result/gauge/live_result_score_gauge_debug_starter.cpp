#include "game/live/stage/club_background_module.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"
#include "game/live_result/gauge/live_result_score_gauge_presenter.h"

namespace Game {
namespace {

/// The gauge stands in front of the stage, which the live would have left behind: the player's club, its members
/// cheering.
class LiveResultScoreGaugeDebugStarter : public LiveResultDebugStarterBase<LiveResultScoreGaugePresenter> {
  COMPONENT(LiveResultScoreGaugeDebugStarter, LiveResultDebugStarterBase<LiveResultScoreGaugePresenter>);

 protected:
  Task<> InitializeAsync(Ref<LiveResultScoreGaugePresenter> scene) override {
    const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
    co_await stage->SetAsync({}, nullptr, Card::SDPose::Good, &ClubBackgroundModule::AlwaysAnimates);
    co_await Base::InitializeAsync(scene);
  }
};

}  // namespace

REGISTER(LiveResultScoreGaugeDebugStarter);

}  // namespace Game
