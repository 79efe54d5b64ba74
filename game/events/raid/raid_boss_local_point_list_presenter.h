#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/raid/raid_local_points.h"

namespace Game {

/// The heroines' points of a raid event: a card for each boss with its points and next reward, and the reward of the
/// ladder that all of them climb together, at the lowest of their points.
class RaidBossLocalPointListPresenter : public EventSceneBase {
  COMPONENT(RaidBossLocalPointListPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master);

  /// The all-boss step that the text names: the first above the lowest points, else the last reached; and whether
  /// every step is reached.
  static std::pair<Ref<RaidBossLocalPointBonusDetailMaster>, bool> AllBossTarget(const LocalPointDetails& details,
                                                                                  int lowest);

 private:
  Ref<Text> _headerDescription;
  Ref<RaidBossLocalPointSelectListView> _raidBossSelectListView;
  Ref<Button> _checkRewardButton;
  Ref<RewardIcon> _minLocalPtRewardIcon;
  Ref<Text> _allMinRewardText;
  Array<Ref<GameObject>> _allMinRewardCompleteObjects;

  LocalPoints _localPoints;
};

}  // namespace Game
