/*
 * Presents one event entry of a live's results and chains to the next by loading the same scene
 * with a higher index. Initialization sets up the common parts and, if the live's mode names a
 * panel of its own, creates it. Presenting then plays either that panel or the standard sequence
 * of point total, reward popups, next episode and next reward. In both cases the module chosen by
 * the response's record follows. Response() reads the entry at _eventDataIndex, so the index must
 * be valid and set before anything else runs.
 */
#include "game/live_result/event/live_result_event_presenter.h"

#include "game/app/event_kind.h"
#include "game/live/live_mode.h"

#include "engine/scene/resources.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live_result/event/event_progress_panels.h"
#include "game/live_result/event/live_result_event_point_view.h"
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveResultModeEventPanel);
REGISTER(LiveResultEventPresenter, _eventCategory, _eventName, _boostView, _voltageBoostView, _pointView,
         _nextRewardView, _nextEpisodeView, _lineBottom, _panels);

namespace {

Task<> LoadEventResultAsync(Ref<LiveResultData> data, int index) {
  // The lambda copies the data and index, which the next scene needs once it has loaded.
  return SceneManager::LoadSceneAsync<LiveResultEventPresenter>(
      [data, index](Ref<LiveResultEventPresenter> scene) { return scene->InitializeAsync(data, index); });
}

}  // namespace

// Entry 0 exists only if this holds, so it has to be checked before opening the scene on index 0.
bool LiveResultEventPresenter::HasEvent(const LiveResultData& data) { return data.LiveResult->EventData.Any(); }

Task<> LiveResultEventPresenter::InitializeAsync(Ref<LiveResultData> data, int eventDataIndex) {
  // Stored before the base initializes, since Response() and IsLast() depend on it.
  _eventDataIndex = eventDataIndex;
  return LiveResultPresenterBase::InitializeAsync(data);
}

Ref<EventResponse> LiveResultEventPresenter::Response() const { return _data->LiveResult->EventData[_eventDataIndex]; }

LiveResultEventParts LiveResultEventPresenter::Parts() const {
  const Ref<EventResponse> response = Response();
  return {EventMaster::Get(response->EventId), response->EventData, _data, _animeDuration};
}

// With 3 entries, index 2 is the last: 2 + 1 >= 3.
bool LiveResultEventPresenter::IsLast() const { return _eventDataIndex + 1 >= _data->LiveResult->EventData.Count(); }

Task<> LiveResultEventPresenter::InitializeInternalAsync() {
  // Opened from outside the results, the scene shows where it ends at once.
  const auto current = SceneManager::CurrentScene();
  // Coming from another results scene, or with no current scene, the duration stays as it is. A
  // duration of 0 also skips the reward popups and the panels' entrances further down.
  if (current && !current.As<LiveResultPresenterBase>()) _animeDuration = 0;
  _commonModule->ToggleChartInfoView(false);
  // Captures copies and not this scene, so the handler does not depend on the scene's fields when
  // tapped.
  _commonModule->OnTapNext([data = _data, next = _eventDataIndex + 1] { return LoadEventResultAsync(data, next); });
  _boostView->SetData(*_data);
  _voltageBoostView->SetData(*_data);

  const auto event = EventMaster::Get(Response()->EventId);
  _eventCategory->SetText(EnumHelper::GetName(event->Type) + std::string(GameText::Event));
  _eventName->SetText(event->GetOverwriteEventTitle(DateTimeHelper::Now()));

  const LiveStartInfo& info = *_data->LiveStartInfo;
  const std::string panel = info.Mode().Results(info).EventPanel;
  // An empty name means that the mode has no panel; _modePanel then stays unset, which
  // PresentAsync reads as the choice of the standard panels.
  if (panel.empty()) co_return;
  _modePanel = Resources::Instantiate<LiveResultModeEventPanel>(panel, _panels);
  _modePanel->SetActive(true);
  co_await _modePanel->InitializeAsync(Parts());
}

Task<> LiveResultEventPresenter::PresentAsync() {
  // The bottom line belongs to the standard panels and is hidden when the mode's panel takes their
  // place.
  _lineBottom->SetActive(!_modePanel);
  if (_modePanel) {
    co_await _modePanel->PresentAsync(Parts());
    co_return co_await LoadUniqueEventModuleAsync();
  }
  co_await PresentPanelsAsync();
  co_await LoadUniqueEventModuleAsync();
}

Task<> LiveResultEventPresenter::LoadUniqueEventModuleAsync() {
  const Ref<EventResponse> response = Response();
  // Without a record there is no kind to choose a module by, so nothing more is played.
  if (!response->EventData) co_return;
  // The record that the answer holds chooses the module, whatever the event's type.
  co_await EventKind::OfRecord(*response->EventData).PlayResultAsync(Parts());
}

Task<> LiveResultEventPresenter::PresentPanelsAsync() {
  const Ref<EventResponse> response = Response();
  const LiveStartInfo& info = *_data->LiveStartInfo;
  // The record's kind, whose bonus time it is, tells whether the live was prepared in it.
  const bool inBonusTime =
      response->EventData && EventKind::OfRecord(*response->EventData).IsBonusTimeAt(info.PreparedAt);
  // Awaited to its end, so the popups and progress panels do not appear while the points are still
  // counting.
  co_await _pointView->AnimateAsync(response, _data->LiveResult, info.Mode().Results(info).ShowsPointBonus,
                                    _animeDuration, inBonusTime);
  // A missing record is treated like one without ranks: the presentation ends after the point
  // total.
  const auto ranks = response->EventData ? response->EventData->Ranks : Map<std::pair<int, int>, Ref<EventRank>>();
  if (ranks.IsEmpty()) co_return;

  const auto event = EventMaster::Get(response->EventId);
  const auto aggregation = event->GetAggregationOrDefault(EventAggregationType::MainAddPoint);
  if (!aggregation) co_return;
  const auto main = ranks.GetValueOrDefault({aggregation->Id, EventRank::MainNumber});
  // If the main rank is absent, the progress panels still appear, counting from 0 points.
  const int points = main ? main->Point : 0;
  if (_animeDuration > 0) {
    for (const auto& [key, rank] : ranks) {
      // The first half of the key is the aggregation's id, the second the rank's number. The popup
      // gets the last reward's required points and the present ones as its range.
      const int previous = response->LastRewardRequiredPoints.GetValueOrDefault(key.first);
      co_await EventPointRewardMaster::ShowRewardPopupAsync(key.first, previous, rank->Point);
    }
  }
  _nextEpisodeView->SetData(event, points, /*isMapAllowed=*/false);
  // The entrance is played only for an event with a story; without one the panel is shown with no
  // animation. Each panel is filled before it is shown, so it does not appear with old texts.
  co_await _nextEpisodeView->ShowAsync(_animeDuration > 0 && event->HasEpisode());
  _nextRewardView->SetData(aggregation, points);
  co_await _nextRewardView->ShowAsync(_animeDuration > 0);
}

void LiveResultEventPresenter::ShowButtons() {
  // Before the last entry there is still another event to go on to, so the back buttons wait until
  // then.
  if (IsLast()) _commonModule->ShowBackButtons(_data);
}

}  // namespace Game
