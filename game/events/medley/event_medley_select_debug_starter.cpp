#include "game/app/modules/zvn_debug_starter.h"
#include "game/events/medley/event_medley.h"
#include "game/masters/events/event_master.h"

namespace Game {
namespace {

/// Opens the set lists of the medley event that is on, else of the last one of the tables.
class EventMedleySelectDebugStarter : public ZVNDebugStarter<EventMedleySelectPresenter> {
  COMPONENT(EventMedleySelectDebugStarter, ZVNDebugStarter<EventMedleySelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventMedleySelectPresenter> scene) override {
    const auto isMedley = [](const auto& event) { return event->Type == EventType::Medley; };
    const auto current = EventMaster::GetCurrentOrDefault();
    return scene->InitializeAsync(current && isMedley(current) ? current : EventMaster::LastOrDefault(isMedley));
  }
};

}  // namespace

REGISTER(EventMedleySelectDebugStarter);

}  // namespace Game
