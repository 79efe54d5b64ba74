#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class EventLiveButtons;

/// The current event on the live hub: its logo, how long it runs, and the lives that only it offers.
class LiveModeEventPanel : public Component {
  COMPONENT(LiveModeEventPanel, Component);

 public:
  struct EventButtonArray {
    Array<Ref<Button>> Buttons;
    GROUP_FIELDS(EventButtonArray, Buttons);
  };

  /// Once.
  Task<> RenderAsync(Ref<EventMaster> event);

 private:
  Task<> ConnectTopButtonAsync(Ref<EventMaster> event);
  Task<> OfferLivesAsync(Ref<EventMaster> event);

  Ref<Button> _eventTopButton;
  Ref<RawImage> _eventLogo;
  Ref<Text> _eventOpeningPeriodText;
  /// Its parent is shown with it.
  Ref<Text> _eventAggregationOrResultText;
  /// By `EventType`.
  Array<EventButtonArray> _eventPlayButtons;
  /// A medley event's own: the solo and the room medley with the ticket's price.
  Ref<EventLiveButtons> _eventMedleyButtons;
  /// A rave's own: the rave and the recording, as far as its tutorial has come.
  Ref<EventLiveButtons> _eventRaveButtons;
  Ref<GameObject> _eventNewBadge;
  Ref<GameObject> _eventExpUpBalloon;
  /// Pictures that a raid may lay over the captions of its two buttons.
  Ref<RawImage> _eventRaidSoloTextImage;
  Ref<RawImage> _eventRaidMultiTextImage;
};

}  // namespace Game
