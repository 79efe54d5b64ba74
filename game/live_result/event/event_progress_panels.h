#pragma once

#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class RewardIcon;

/// The next point reward of a tally and the points still needed for it. The results bring it in with its clip.
class EventNextRewardView : public LiveResultAnimationPanelBase {
  COMPONENT(EventNextRewardView, LiveResultAnimationPanelBase);

 public:
  void SetData(Ref<EventAggregationBaseMaster> aggregation, int points);

 private:
  Ref<GameObject> _progress;
  Ref<GameObject> _complete;
  Ref<GameObject> _nextRewardParent;
  Ref<Text> _nextRewardStillNeededPoints;
  Ref<Text> _nextRewardName;
  Ref<RewardIcon> _nextRewardIcon;
  OptionalRef<GameObject> _eventFinishedObject;
};

/// The event's next story chapter still locked, with the points it needs or its date, and the way to the chapters.
class EventNextEpisodeView : public LiveResultAnimationPanelBase {
  COMPONENT(EventNextEpisodeView, LiveResultAnimationPanelBase);

 public:
  void SetData(Ref<EventMaster> event, int points, bool isMapAllowed);

 private:
  void Awake() override;

  Ref<GameObject> _progress;
  Ref<GameObject> _complete;
  Ref<Text> _nextEpisodeStillNeededPoints;
  Ref<Text> _episodeUnlockProgress;
  Ref<Text> _episodeUnlockDateTime;
  Ref<Button> _episodeButton;
  Ref<GameObject> _newBadge;
  OptionalRef<GameObject> _nextEpisodeFrame;
  OptionalRef<RawImage> _nextEpisodePreview;
  Ref<GameObject> _nextEpisodeLockObj;
  Color _nextEpisodeLockColor = Color(0.45f, 0.45f, 0.55f, 1);
  Ref<Text> _nextEpisodeTillText;
  OptionalRef<Text> _nextEpisodeName;
  OptionalRef<Text> _completeText;
  Ref<Button> _mapButton;
  OptionalRef<GameObject> _eventFinishedObject;
  Subscription _episodeClick;
};

}  // namespace Game
