/*
 * Initializes the MapPresenter that the debug starter base hands over, giving it a newly made
 * context with nothing filled in.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/town_map/map_presenter.h"

namespace Game {
namespace {

class MapDebugStarter : public ZVNDebugStarter<MapPresenter> {
  COMPONENT(MapDebugStarter, ZVNDebugStarter<MapPresenter>);

 protected:
  Task<> InitializeAsync(Ref<MapPresenter> scene) override { return scene->InitializeAsync(New<MapPresenter::Context>()); }
};

}  // namespace

REGISTER(MapDebugStarter);

}  // namespace Game
