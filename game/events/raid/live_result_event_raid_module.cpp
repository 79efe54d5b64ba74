/*
 * Shows the result of a raid fight in one of three views. LoadResultAsync checks the record and
 * loads the module, whose InitializeAsync picks the view, plays it, and returns once the player
 * has closed it.
 */
#include "game/events/raid/live_result_event_raid_module.h"

#include "engine/render/canvas_group.h"
#include "game/events/raid/raid_kind.h"
#include "game/events/raid/raid_result_views.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveResultEventRaidModule, _normalView, _specialView, _localPointView, _defeatStamp, _skipButton,
         _closeButton);

namespace {

/// Only a raid record with the boss that the live fought.
Task<> LoadResultAsync(LiveResultEventParts parts) {
  const auto data = parts.EventData.As<EventRaidData>();
  // Without these the result is passed over silently and no module is loaded. The module relies on
  // this check, as it reads TargetBossInfo without one of its own.
  if (!data || !data->TargetBossInfo || !data->TargetBossInfo->Master()) co_return;
  co_await SceneManager::LoadModuleAsync<LiveResultEventRaidModule>(
      [parts, data](Ref<LiveResultEventRaidModule> module) {
        return module->InitializeAsync(parts.Master, data, parts.Data, parts.AnimeDuration > 0);
      });
}

}  // namespace

int LiveResultEventRaidModule::ViewFor(const EventMaster& master, const EventRaidData& data) {
  // The number is an index into the views array of InitializeAsync, so the two must keep the same
  // order. Local points win over the stock: a StockId of 0 gives 0 and one of 5 gives 1, but
  // either gives 2 with local points.
  if (data.LocalPointInfo) return 2;
  return master.StockId < 1 ? 0 : 1;
}

Task<> LiveResultEventRaidModule::InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> data,
                                                  Ref<LiveResultData> result, bool animate) {
  const Ref<RaidResultViewBase> views[] = {_normalView, _specialView, _localPointView};
  const auto view = views[ViewFor(*master, *data)];
  for (const auto& each : views) each->SetActive(each == view);
  _defeatStamp->SetActive(false);
  co_await view->InitializeAsync(master, data, result);
  // The module shows itself as it plays: the scene waits for it.
  _canvasGroup->SetAlpha(1);
  const Skip skip(_skipButton);
  // Without animation the skip is pressed in advance, so the view gets it already pressed before
  // AnimateAsync starts.
  if (!animate) skip.Press();
  view->SetSkip(skip);
  co_await view->AnimateAsync();
  _skipButton->SetActive(false);
  // The stamp waits for the end of the animation, so that it does not give away the defeat.
  _defeatStamp->SetActive(data->TargetBossInfo->IsPastRaid());
  co_await _closeButton->OnClick().FirstAsync();
  co_await FadeModuleBase::CloseAsync();
  SetActive(false);
}

const std::type_info* RaidEventKind::ResultRecord() const { return &typeid(EventRaidData); }

Task<> RaidEventKind::PlayResultAsync(const LiveResultEventParts& parts) const { return LoadResultAsync(parts); }

}  // namespace Game
