#include "game/app/modules/zvn_debug_starter.h"
#include "game/events/event_debug_term.h"
#include "game/events/rave/map/event_rave_map_presenter.h"
#include "game/masters/events/event_master.h"

namespace Game {
namespace {

/// Opens the club map alone, for developers, in the first rave's term.
class EventRaveMapDebugStarter : public ZVNDebugStarter<EventRaveMapPresenter> {
  COMPONENT(EventRaveMapDebugStarter, ZVNDebugStarter<EventRaveMapPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventRaveMapPresenter> scene) override {
    return OpenWithEventInTermAsync(EventType::Rave,
                                    [scene](Ref<EventMaster> event) { return scene->InitializeAsync(event); });
  }
};

}  // namespace

REGISTER(EventRaveMapDebugStarter);

}  // namespace Game
