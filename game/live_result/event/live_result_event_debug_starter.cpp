/*
 * Starts the event result scene on its own with mock data, for debugging. When an event is
 * current, it adds a response with one point line and, if the event has a main point aggregation,
 * a matching rank. The scene is then opened on the first event entry.
 */
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/live_result/frame/live_result_debug_starter_base.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "shared/services/live_result.h"

namespace Game {
namespace {

/// The sample result, with what it did for the current event: a few points, and a rank.
class LiveResultEventDebugStarter : public LiveResultDebugStarterBase<LiveResultEventPresenter> {
  COMPONENT(LiveResultEventDebugStarter, LiveResultDebugStarterBase<LiveResultEventPresenter>);

 protected:
  Task<> InitializeAsync(Ref<LiveResultEventPresenter> scene) override {
    const auto data = LiveResultData::CreateMock();
    const auto event = EventMaster::GetCurrentOrDefault();
    if (event) {
      const auto response = New<EventResponse>();
      response->EventId = event->Id;
      response->EventData = New<EventDataBase>();
      const auto detail = New<EventPointDetail>();
      detail->Name = "ライブ";
      detail->Point = 480;
      response->PointDetails.Add(detail);
      if (const auto main = event->GetAggregationOrDefault(EventAggregationType::MainAddPoint)) {
        const auto rank = New<EventRank>();
        rank->Point = 480;
        rank->Rank = 8'412;
        // The key must be the pair that the presenter looks up, or its progress panels would work
        // with 0 points. The rank's 480 equals the single line's points, so the total and the
        // progress agree.
        response->EventData->Ranks.Add({main->Id, EventRank::MainNumber}, rank);
      }
      data->LiveResult->EventData.Add(response);
    }
    return scene->InitializeAsync(data, 0);
  }
};

}  // namespace

REGISTER(LiveResultEventDebugStarter);

}  // namespace Game
