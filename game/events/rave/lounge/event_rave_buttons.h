#pragma once

#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

/// The rave's two lives on the live hub: the rave itself and a recording for it. The tutorial holds both back until
/// the player has recorded once and been to a lounge.
class EventRaveButtons : public EventLiveButtons {
  COMPONENT(EventRaveButtons, EventLiveButtons);

 public:
  Task<> RenderAsync(Ref<EventMaster> master) override;
  static Task<> LoadRecordingSceneAsync(Ref<EventMaster> master);
  static Task<> LoadRaveSceneAsync(Ref<EventMaster> master);

 private:
  Ref<Button> _raveButton;
  Ref<Button> _recordingButton;
};

}  // namespace Game
