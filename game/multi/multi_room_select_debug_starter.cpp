/*
 * Lets the room selection be started by itself as a debug scene, calling the presenter's
 * InitializeAsync with arguments that a route would otherwise pass through LoadSceneAsync.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/multi/multi_room_select_presenter.h"

namespace Game {
namespace {

/// The medley rooms, without an event.
class MultiRoomSelectDebugStarter : public ZVNDebugStarter<MultiRoomSelectPresenter> {
  COMPONENT(MultiRoomSelectDebugStarter, ZVNDebugStarter<MultiRoomSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<MultiRoomSelectPresenter> scene) override {
    return scene->InitializeAsync(LiveType::Medley, nullptr);
  }
};

}  // namespace

REGISTER(MultiRoomSelectDebugStarter);

}  // namespace Game
