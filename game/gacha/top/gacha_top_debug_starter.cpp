/*
 * Opens the gacha top on its own for debugging, by initializing GachaTopPresenter with a newly
 * made Context whose fields keep their default values.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/gacha/top/gacha_top_presenter.h"

namespace Game {
namespace {

class GachaTopDebugStarter : public ZVNDebugStarter<GachaTopPresenter> {
  COMPONENT(GachaTopDebugStarter, ZVNDebugStarter<GachaTopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<GachaTopPresenter> scene) override { return scene->InitializeAsync(New<GachaTopPresenter::Context>()); }
};

}  // namespace

REGISTER(GachaTopDebugStarter);

}  // namespace Game
