/*
 * Starts the box gacha scene from the debug starter, handing the presenter the first box of the
 * master list in place of one picked by a caller.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/gacha/box/box_gacha_presenter.h"
#include "game/masters/gacha/box_gacha_master.h"

namespace Game {
namespace {

class BoxGachaDebugStarter : public ZVNDebugStarter<BoxGachaPresenter> {
  COMPONENT(BoxGachaDebugStarter, ZVNDebugStarter<BoxGachaPresenter>);

 protected:
  Task<> InitializeAsync(Ref<BoxGachaPresenter> scene) override {
    return scene->InitializeAsync(BoxGachaMaster::GetList().First(), "");
  }
};

}  // namespace

REGISTER(BoxGachaDebugStarter);

}  // namespace Game
