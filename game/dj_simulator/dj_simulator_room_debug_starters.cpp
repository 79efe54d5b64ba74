#include "game/app/api_client.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/dj_simulator/dj_simulator_rooms.h"

namespace Game {
namespace {

/// Opens the host's scene of the room that the server has invited the player to, as the menu does.
class DJSimulatorHostDebugStarter : public ZVNDebugStarter<DJSimulatorHostPresenter> {
  COMPONENT(DJSimulatorHostDebugStarter, ZVNDebugStarter<DJSimulatorHostPresenter>);

 protected:
  Task<> InitializeAsync(Ref<DJSimulatorHostPresenter> scene) override {
    co_await scene->InitializeAsync(co_await ApiClient::Create<IMatchingService>().JoinDJSimulatorAsync());
  }
};

/// Opens a guest's scene of the room, as the menu does.
class DJSimulatorGuestDebugStarter : public ZVNDebugStarter<DJSimulatorGuestPresenter> {
  COMPONENT(DJSimulatorGuestDebugStarter, ZVNDebugStarter<DJSimulatorGuestPresenter>);

 protected:
  Task<> InitializeAsync(Ref<DJSimulatorGuestPresenter> scene) override {
    co_await scene->InitializeAsync(co_await ApiClient::Create<IMatchingService>().JoinDJSimulatorAsync());
  }
};

}  // namespace

REGISTER(DJSimulatorHostDebugStarter);
REGISTER(DJSimulatorGuestDebugStarter);

}  // namespace Game
