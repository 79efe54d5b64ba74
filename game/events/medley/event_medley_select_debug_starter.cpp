#include "game/app/modules/zvn_debug_starter.h"
#include "game/events/medley/event_medley.h"
#include "game/masters/events/event_master.h"

namespace Game {
namespace {

/// Opens the set lists of the last medley event of the tables.
class EventMedleySelectDebugStarter : public ZVNDebugStarter<EventMedleySelectPresenter> {
  COMPONENT(EventMedleySelectDebugStarter, ZVNDebugStarter<EventMedleySelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventMedleySelectPresenter> scene) override {
    return scene->InitializeAsync(
        EventMaster::LastOrDefault([](const auto& event) { return event->Type == EventType::Medley; }));
  }
};

}  // namespace

REGISTER(EventMedleySelectDebugStarter);

}  // namespace Game
