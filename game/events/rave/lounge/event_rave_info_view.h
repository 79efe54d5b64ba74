#pragma once

#include "game/events/event_panels.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class EventStorySelector;

/// A rave event's information on the event top. It reads the shift that the lounge beside it draws from, and opens
/// the event's story at the audience that the player has gathered in all the clubs.
class EventRaveInfoView : public EventInfoView {
  COMPONENT(EventRaveInfoView, EventInfoView);

 public:
  /// The shifts as they were when the view was filled, and the server's data of the current one; none without one.
  Task<> SetRaveDataAsync(Ref<EventMaster> master);
  Task<> RenderEventStorySelectorAsync();

  const Ref<EventRaveShiftMaster>& NowShiftMaster() const { return _nowShiftMaster; }
  const Ref<EventRaveShiftMaster>& NextShiftMaster() const { return _nextShiftMaster; }
  /// The current shift's, also in a stand-by shift, whose next members tell what the coming club follows.
  const Ref<EventRaveShift>& EventRaveShiftData() const { return _eventRaveShiftData; }

 private:
  Ref<EventStorySelector> _eventStorySelector;
  Ref<EventRaveShiftMaster> _nowShiftMaster;
  Ref<EventRaveShiftMaster> _nextShiftMaster;
  Ref<EventRaveShift> _eventRaveShiftData;
  Ref<EventMaster> _master;
};

}  // namespace Game
