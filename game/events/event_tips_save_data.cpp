/*
 * Records that an event's tips were shown, clearing out ended events on the way so that the saved
 * list doesn't grow with every event.
 */
#include "game/events/event_tips_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"

namespace Game {

DEFINE_RECORD_AS(EventTipsSaveData, "EventTipsSaveData");

void EventTipsSaveData::SetDisplayed(int eventId) {
  _displayedEventIds.RemoveAll([](int id) {
    const auto event = EventMaster::GetOrDefault(id);
    return !event || !event->IsValidTerm();
  });
  _displayedEventIds.Add(eventId);
  SaveOrLater();
}

}  // namespace Game
