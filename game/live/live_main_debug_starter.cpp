#include "game/app/modules/zvn_debug_starter.h"
#include "game/live/live_start_info.h"
#include "game/live/single_live_presenter.h"

namespace Game {
namespace {

/// A rehearsal of the sample song, or with `_isMedley` of four songs mixed, that the server never hears of: it plays
/// with play index 0, and ends in the sample results.
class LiveMainDebugStarter : public ZVNDebugStarter<SingleLivePresenter> {
  COMPONENT(LiveMainDebugStarter, ZVNDebugStarter<SingleLivePresenter>);

 protected:
  Task<> InitializeAsync(Ref<SingleLivePresenter> scene) override {
    return scene->PrepareAsync(LiveStartInfo::CreateMock(_isMedley));
  }

 private:
  bool _isMedley = false;
};

}  // namespace

REGISTER(LiveMainDebugStarter, _isMedley);

}  // namespace Game
