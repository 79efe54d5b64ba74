#pragma once

#include "game/live_result/frame/live_result_presenter_base.h"
#include "shared/objects/event_data.h"

namespace Game {

class EventNextEpisodeView;
class EventNextRewardView;
class LiveResultEventPointView;
class LiveResultRecordingMusicView;
class LiveResultRewardEventBoostView;
class LiveResultRewardVoltageBoostView;

/// What a live did for one event: the points it earned, the rewards they reached, the next reward and chapter, and
/// the event type's own result. One scene for each event of the results, in turn.
class LiveResultEventPresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultEventPresenter, LiveResultPresenterBase);

 public:
  using LiveResultPresenterBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveResultData> data, int eventDataIndex);

  /// The first event's scene, when the results have any event.
  static bool HasEvent(const LiveResultData& data);

 private:
  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  void ShowButtons() override;

  Ref<EventResponse> Response() const;
  bool IsLast() const;

  Ref<Text> _eventCategory;
  Ref<Text> _eventName;
  Ref<LiveResultRewardEventBoostView> _boostView;
  Ref<LiveResultRewardVoltageBoostView> _voltageBoostView;
  Ref<LiveResultEventPointView> _pointView;
  Ref<EventNextRewardView> _nextRewardView;
  Ref<EventNextEpisodeView> _nextEpisodeView;
  Ref<GameObject> _lineBottom;
  Ref<LiveResultRecordingMusicView> _recordingMusicView;

  int _eventDataIndex = 0;
  float _animeDuration = 0.3f;
};

}  // namespace Game
