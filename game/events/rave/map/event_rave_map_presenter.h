#pragma once

#include "game/events/event_scene_base.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class RaveMapClubObject;

/// The clubs of a rave event as pins, each with its open hours, the player's tier and audience there. A tap on a
/// pin opens that club's lounge. A new player is led from here to a recording live and then to one club.
class EventRaveMapPresenter : public EventSceneBase {
  COMPONENT(EventRaveMapPresenter, EventSceneBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master);
  Task<> FinishOpenAsync() override;

 private:
  std::string BackgroundTexturePath() const override;
  Task<> OpenClubAsync(int clubId);

  Array<Ref<RaveMapClubObject>> _clubObjects;
  Ref<Button> _recordingButton;
  Ref<Button> _explainButton;
  Ref<Text> _guideText;
  Ref<GameObject> _guide;
  Ref<GameObject> _pointer;

  RaveTutorialPhase _phase = RaveTutorialPhase::Completed;
};

}  // namespace Game
