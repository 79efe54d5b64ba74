#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class RaveMap;

/// The club map of a rave event: the club open now and the club next as pins on a map to pan and pinch, each with its
/// open hours, the player's tier, audience and ranks there. A tap on a pin opens that club's lounge. A new player is
/// led from here to a recording live and then to one club.
class EventRaveMapPresenter : public EventSceneBase {
  COMPONENT(EventRaveMapPresenter, EventSceneBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master);
  Task<> FinishOpenAsync() override;

 private:
  std::string BackgroundTexturePath() const override;
  Task<> OpenClubAsync(int clubId);
  /// Centres the map on the pins, as close as they allow.
  void CentreOnPins(const Array<RaveMapClubData>& clubDataArray);
  /// The one pin that the tutorial points at, alone in the middle of a map that does not move.
  void ShowTutorialPin();

  Ref<RaveMap> _raveMap;
  Ref<Button> _recordingButton;
  Ref<Button> _explainButton;
  Ref<Text> _guideText;
  Ref<GameObject> _guide;
  Ref<GameObject> _pointer;

  RaveTutorialPhase _phase = RaveTutorialPhase::Completed;
  Array<RaveMapClubData> _pins;
};

}  // namespace Game
