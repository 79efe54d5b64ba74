#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/masters/fwd.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class LiveResultData;
class LoungeTrendMember;
class LoungeTrendMusic;
class TrendTextHint;

/// After a recording live: the club of the current shift, or of the next one in a gap between shifts, with its
/// hours, its audience and its trends, and the ways on to the list of songs to record and to the rave.
class LiveResultEventRaveModule : public FadeModuleBase {
  COMPONENT(LiveResultEventRaveModule, FadeModuleBase);

 public:
  enum class TurnType { Now = 0, Next = 1 };

  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaveData> data, Ref<LiveResultData> result);
  /// The deck select of the club open now, or the end of the event said and home.
  static Task<> LoadRaveSceneAsync(Ref<EventMaster> master);

 private:
  Ref<Button> _recordingMusicListButton;
  Ref<Button> _goRaveButton;
  Ref<Text> _raveNote;
  /// By `TurnType`.
  Array<Ref<GameObject>> _turnObjects;
  Ref<Text> _clubName;
  Ref<Text> _openTime;
  Ref<Text> _audienceNum;
  Ref<LoungeTrendMusic> _trendMusicView;
  Ref<LoungeTrendMember> _trendMemberView;
  Ref<TrendTextHint> _trendTextHintView;
};

}  // namespace Game
