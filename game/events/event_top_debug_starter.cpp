/*
 * Starts the event top by itself for developers. The scene reads the event at once, so the masters
 * need to hold a current one.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/events/event_top_presenter.h"
#include "game/masters/events/event_master.h"

namespace Game {
namespace {

class EventTopDebugStarter : public ZVNDebugStarter<EventTopPresenter> {
  COMPONENT(EventTopDebugStarter, ZVNDebugStarter<EventTopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventTopPresenter> scene) override {
    return scene->InitializeAsync(EventMaster::GetCurrentOrDefault());
  }
};

}  // namespace

REGISTER(EventTopDebugStarter);

}  // namespace Game
