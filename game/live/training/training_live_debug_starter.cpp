/*
 * Starts the training scene without the screens that normally lead to it: it builds a mock start
 * info, not a medley and in training mode, and passes that to the presenter, whose initialization
 * it returns.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/live/live_start_info.h"
#include "game/live/training/training_live_mode.h"
#include "game/live/training/training_live_presenter.h"

namespace Game {
namespace {

/// Practice on the sample song with the training tools.
class TrainingLiveDebugStarter : public ZVNDebugStarter<TrainingLivePresenter> {
  COMPONENT(TrainingLiveDebugStarter, ZVNDebugStarter<TrainingLivePresenter>);

 protected:
  Task<> InitializeAsync(Ref<TrainingLivePresenter> scene) override {
    const auto info = LiveStartInfo::CreateMock(/*isMedley=*/false, LiveModes::Training());
    return scene->InitializeAsync(info);
  }
};

}  // namespace

REGISTER(TrainingLiveDebugStarter);

}  // namespace Game
