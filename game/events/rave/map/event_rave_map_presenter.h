#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class EventCommonButtonsView;
class EventStorySelector;
class RaveMap;

/// The club map of a rave event: the club open now and the club next as pins on a map to pan and pinch, each with its
/// open hours, the player's tier, audience and ranks there. A tap on a pin opens that club's lounge. Beside the map,
/// the event's logo, rankings, rewards, guides, story and common buttons. A new player is led from here to a recording
/// live and then to one club.
class EventRaveMapPresenter : public EventSceneBase {
  COMPONENT(EventRaveMapPresenter, EventSceneBase);

 public:
  /// Fetches the player's state in the event first.
  Task<> InitializeAsync(Ref<EventMaster> master);
  /// With the player's state in the event as the screen before it fetched it.
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventInfo> info);
  Task<> FinishOpenAsync() override;

 private:
  std::string BackgroundTexturePath() const override;
  Task<> OpenClubAsync(int clubId);
  /// Centres the map on the pins, as close as they allow.
  void CentreOnPins(const Array<RaveMapClubData>& clubDataArray);
  /// The one pin that the tutorial points at, alone in the middle of a map that does not move; none without pins.
  Ref<RaveMapClubObject> ShowTutorialPin();

  /// The guide's pages, or the event's rules, from the master data's groups for this scene.
  enum class TipsType { Guide, Tips };
  Task<> ShowTipsAsync(TipsType tipsType);
  /// A tutorial's pages, the first time on this device.
  Task<> ShowTutorialOnceAsync(std::string name, bool forceRead);

  Ref<RaveMap> _raveMap;
  Ref<EventCommonButtonsView> _buttons;
  Ref<RawImage> _titleLogo;
  Ref<Button> _rankingButton;
  Ref<Button> _rewardButton;
  Ref<Button> _playGuideButton;
  Ref<EventStorySelector> _eventStorySelector;
  Ref<GameObject> _eventFinished;
  Ref<Text> _eventFinishedMessage;
  Ref<Button> _recordingLiveButton;
  Ref<Button> _explainButton;
  Ref<Text> _guideText;
  Ref<GameObject> _guide;
  /// In the map's place before the first recording.
  Ref<GameObject> _mapNotYet;
  /// The map's content, in whose middle the tutorial shows its one pin.
  Ref<RectTransform> _mapContent;

  RaveTutorialPhase _phase = RaveTutorialPhase::Completed;
  Array<RaveMapClubData> _pins;
};

}  // namespace Game
