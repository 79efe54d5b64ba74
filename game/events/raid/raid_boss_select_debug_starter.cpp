#include <stdexcept>

#include "game/app/modules/zvn_debug_starter.h"
#include "game/events/raid/raid_boss_select_presenter.h"
#include "game/masters/events/event_master.h"

namespace Game {
namespace {

/// The first raid event, alone or, with `_isMulti`, in a room; out of its term the scene says that it has ended.
class RaidBossSelectDebugStarter : public ZVNDebugStarter<RaidBossSelectPresenter> {
  COMPONENT(RaidBossSelectDebugStarter, ZVNDebugStarter<RaidBossSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<RaidBossSelectPresenter> scene) override {
    const auto event = EventMaster::FirstOrDefault([](const auto& row) { return row->Type == EventType::Raid; });
    if (!event) throw std::runtime_error("there is no raid event");
    return scene->InitializeAsync(event, _isMulti);
  }

 private:
  bool _isMulti = false;
};

}  // namespace

REGISTER(RaidBossSelectDebugStarter, _isMulti);

}  // namespace Game
