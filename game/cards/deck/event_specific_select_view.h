#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/enums/event_enums.h"
#include "shared/fwd.h"

namespace Game {

/// The set list or raid boss that the player last reckoned a deck for, by its tally. The medley's and the raid's
/// choices share it, so that a choice made in one replaces the other.
class EventSpecificSelectSaveData : public SaveData<EventSpecificSelectSaveData> {
 public:
  int AggregationId = 0;
  RECORD(EventSpecificSelectSaveData, AggregationId);
};

/// Lets the player choose which of an event's set lists or bosses a deck's power is reckoned for. A `DeckView` shows
/// the one among its `_specificSelectViews` whose `eventType` is the open event's.
class EventSpecificSelectView : public Component {
  COMPONENT(EventSpecificSelectView, Component);

 public:
  EventType GetEventType() const { return _eventType; }
  /// The row whose bonus counts from now on.
  Observable<Ref<IParameterBonusMaster>> OnChangeSpecific() const { return _onChangeSpecific; }
  /// `current` is the screen's own choice, or none.
  virtual Task<> InitializeAsync(Ref<EventMaster> event, Ref<IParameterBonusMaster> current) = 0;

 protected:
  Subject<Ref<IParameterBonusMaster>> _onChangeSpecific;

 private:
  EventType _eventType = EventType::None;
};

}  // namespace Game
