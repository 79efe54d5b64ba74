#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/raid/raid_local_points.h"

namespace Game {

/// The ladder that every heroine climbs together: the lowest of their points against its top, and its rewards.
class RaidAllBossLocalPointRewardsPresenter : public EventSceneBase {
  COMPONENT(RaidAllBossLocalPointRewardsPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, LocalPoints localPoints);

 private:
  Ref<LocalPointRewardsView> _localPointRewardsView;
  Ref<Text> _localPointName;
  Ref<Gauge> _localPointGauge;
  Ref<Text> _currentLocalPoint;

  LocalPoints _localPoints;
};

}  // namespace Game
