#pragma once

#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/live_result/frame/live_result_presenter_base.h"
#include "shared/enums/event_enums.h"
#include "shared/objects/event_data.h"

namespace Game {

class EventNextEpisodeView;
class EventNextRewardView;
class LiveResultEventPointView;
class LiveResultModeEventPanel;
class LiveResultRewardEventBoostView;
class LiveResultRewardVoltageBoostView;

/// What an event kind's result module is handed when the event's result scene loads it (`EventKind::PlayResultAsync`).
struct LiveResultEventParts {
  Ref<EventMaster> Master;
  /// The event's record of the finish answer; may be absent.
  Ref<EventDataBase> EventData;
  Ref<LiveResultData> Data;
  /// 0 when the scene shows its end at once.
  float AnimeDuration = 0;
};

/// A panel of a mode's own that the event's results of its live show in place of the event's points and the rewards
/// they reached, such as the song that a rave's recording live recorded. The mode names its template
/// (`ResultRules::EventPanel`), and the scene makes it beside the event's panels.
class LiveResultModeEventPanel : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultModeEventPanel, LiveResultAnimationPanelBase);

 public:
  /// Before the scene shows.
  virtual Task<> InitializeAsync(const LiveResultEventParts& parts) = 0;
  /// Plays the panel through; with an `AnimeDuration` of 0 it is in its final state at once.
  virtual Task<> PresentAsync(const LiveResultEventParts& parts) = 0;
};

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
  Task<> PresentPanelsAsync();
  Task<> LoadUniqueEventModuleAsync();
  void ShowButtons() override;

  Ref<EventResponse> Response() const;
  LiveResultEventParts Parts() const;
  bool IsLast() const;

  Ref<Text> _eventCategory;
  Ref<Text> _eventName;
  Ref<LiveResultRewardEventBoostView> _boostView;
  Ref<LiveResultRewardVoltageBoostView> _voltageBoostView;
  Ref<LiveResultEventPointView> _pointView;
  Ref<EventNextRewardView> _nextRewardView;
  Ref<EventNextEpisodeView> _nextEpisodeView;
  Ref<GameObject> _lineBottom;
  /// Where the event's panels stand.
  Ref<GameObject> _panels;
  /// The mode's own, when it has one.
  Ref<LiveResultModeEventPanel> _modePanel;

  int _eventDataIndex = 0;
  float _animeDuration = 0.3f;
};

}  // namespace Game
