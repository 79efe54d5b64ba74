#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The events whose tips the event top has shown by itself.
class EventTipsSaveData : public SaveData<EventTipsSaveData> {
 public:
  bool IsDisplayed(int eventId) const { return _displayedEventIds.Contains(eventId); }
  /// Forgets the events that have ended or gone from the tables, adds this one and saves.
  void SetDisplayed(int eventId);

  RECORD(EventTipsSaveData, _displayedEventIds);

 private:
  Array<int> _displayedEventIds;
};

}  // namespace Game
