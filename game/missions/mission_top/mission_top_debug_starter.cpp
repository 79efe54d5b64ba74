/*
 * Starts the mission top scene by itself for debugging; InitializeAsync gets an empty optional, so
 * no particular value is asked for.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/missions/mission_top/mission_top_presenter.h"

namespace Game {
namespace {

class MissionTopDebugStarter : public ZVNDebugStarter<MissionTopPresenter> {
  COMPONENT(MissionTopDebugStarter, ZVNDebugStarter<MissionTopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<MissionTopPresenter> scene) override { return scene->InitializeAsync(std::nullopt); }
};

}  // namespace

REGISTER(MissionTopDebugStarter);

}  // namespace Game
