#pragma once

#include "game/events/event_scene_base.h"
#include "shared/enums/event_enums.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class EventCommonButtonsView;
class RaidSpecialGauge;

/// The raid event's panel on the event top: the solo and multiplayer fights, the special boss with the challenges that
/// the event's stock allows, the local points, and how many bosses the player has helped to fell.
class EventRaidModule : public EventModuleBase {
  COMPONENT(EventRaidModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventRaidData> data, Ref<EventMaster> master, Ref<EventCommonButtonsView> buttonContainer);

 private:
  Ref<Button> _participatedBossListButton;
  Ref<Button> _playSoloButton;
  Ref<Button> _playMultiButton;
  Ref<Button> _playSpecialButton;
  Ref<Button> _localPointTopButton;
  Ref<Text> _raidSpecialChallengeCountText;
  Ref<RaidSpecialGauge> _raidSpecialGauge;
  Ref<GameObject> _raidSpecialChallengeBallon;
  Ref<GameObject> _playRaidLiveBallon;
  Ref<Text> _specialRaidGaugeBallonText;
  Ref<Text> _totalDefeatCount;
  Ref<Text> _specialRaidTitle;
  Ref<Animation> _raidSpecialButtonAnimation;
  Ref<RawImage> _eventRaidLiveLogImage;
  Ref<RawImage> _eventRaidSoloTextImage;
  Ref<RawImage> _eventRaidMultiTextImage;
  Ref<RawImage> _eventRaidSpecialTextImage;
  Ref<RawImage> _eventRaidLocalPointTextImage;
};

}  // namespace Game
