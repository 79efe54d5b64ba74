#pragma once

#include "game/events/event_scene_base.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class EventRaveInfoView;
class LoungeTrendMember;
class LoungeTrendMusic;
class RaveLoungeSD;
class RaveMapClubObject;
class TrendTextHint;

/// The rave's panel on the event top: the lounge of the selected club, open, standing by for the next shift, or
/// closed. It shows the club's pin, the trends of its shift and the opponents there, and leads to a recording live,
/// the rave deck select and the club map.
class EventRaveModule : public EventModuleBase {
  COMPONENT(EventRaveModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  /// The shifts and the shift's data are those that the event top's information was filled with.
  Task<> InitializeAsync(Ref<EventRaveData> data, Ref<EventMaster> master, Ref<EventRaveInfoView> raveInfoView,
                         Ref<EventInfo> eventInfo);
  Task<> ShowTipsAsync(std::string buttonType);

 private:
  /// Says that the event is over and goes home when it is no longer open for play.
  Task<bool> IsOpeningTermAsync();
  Task<> MoveRecordingAsync();
  Task<> MoveDeckSelectAsync();
  Task<> EndTutorialAsync(Ref<EventRaveData> data);

  Ref<Button> _freeLiveButton;
  Ref<Button> _raveButton;
  Ref<GameObject> _raveDisableButton;
  Ref<Button> _mapButton;
  Ref<Button> _explainButton;
  Ref<Button> _infoButton;
  Ref<GameObject> _trendPanel;
  Ref<RawImage> _trendDisplay;
  Ref<LoungeTrendMusic> _trendMusicView;
  Ref<LoungeTrendMember> _trendMemberView;
  Ref<TrendTextHint> _trendTextHintView;
  Ref<RaveMapClubObject> _clubObject;
  Array<Ref<RaveLoungeSD>> _sdCharacters;
  Ref<Text> _categoryName;
  Ref<Text> _sceneName;
  Ref<GameObject> _closedMessage;

  Ref<EventMaster> _master;
  Ref<EventRaveShift> _shiftData;
};

}  // namespace Game
