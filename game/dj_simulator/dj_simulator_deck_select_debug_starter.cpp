#include "game/app/modules/zvn_debug_starter.h"
#include "game/dj_simulator/dj_simulator_deck_select_presenter.h"
#include "game/masters/club/dj_simulator_masters.h"

namespace Game {
namespace {

/// Opens the first set list, or a free mix without one.
class DJSimulatorDeckSelectDebugStarter : public ZVNDebugStarter<DJSimulatorDeckSelectPresenter> {
  COMPONENT(DJSimulatorDeckSelectDebugStarter, ZVNDebugStarter<DJSimulatorDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<DJSimulatorDeckSelectPresenter> scene) override {
    return scene->InitializeAsync(DJSimulatorSetlistMaster::FirstOrDefault());
  }
};

}  // namespace

REGISTER(DJSimulatorDeckSelectDebugStarter);

}  // namespace Game
