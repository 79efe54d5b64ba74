#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/raid/raid_local_points.h"

namespace Game {

struct RaidBossSelectSaveData;

/// One heroine's ladder: her card, her rewards with those reached marked, arrows to the neighbouring heroines, and the
/// fights that raise her points.
class RaidBossLocalPointRewardsPresenter : public EventSceneBase {
  COMPONENT(RaidBossLocalPointRewardsPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  /// Kept by the opener: the boss to show, below 1 the first. The boss that the player goes on to fight is written
  /// back, so that coming back shows her.
  struct Context : RefCounted {
    int DisplayBossId = 0;
  };

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<Context> context);

  void UpdateView(int bossId);
  void SetSelectBoss(int bossId, const Ref<Context>& context);

 private:
  void Show(int bossId);
  Task<> FightAsync(bool isMulti, Ref<Context> context);

  Ref<RaidBossLocalPointCellView> _cellView;
  Ref<LocalPointRewardsView> _localPointRewardsView;
  Ref<Button> _leftArrow;
  Ref<Button> _rightArrow;
  Ref<Button> _soloLiveButton;
  Ref<Button> _multiLiveButton;
  Ref<RawImage> _eventRaidSoloTextImage;
  Ref<RawImage> _eventRaidMultiTextImage;

  LocalPoints _localPoints;
  Ref<RaidBossSelectSaveData> _saveData;
  Array<int> _singleBossIds;
  int _shownBossId = 0;
  int _selectedBossId = 0;
};

}  // namespace Game
