#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class Gauge;
class GaugeMilestone;
class RewardIcon;

/// The player's local points by boss id, in ascending order of boss id.
using LocalPoints = Map<int, int>;
using LocalPointDetails = Array<Ref<RaidBossLocalPointBonusDetailMaster>>;

/// The server's points with every boss of the event's own ladders, in its term, that it left out added at 0, ordered by
/// boss id. A boss without a ladder of its own (a special one, another event's) is never added.
LocalPoints CompleteLocalPoints(const LocalPoints& answered, int eventId);

/// A boss's own ladder, by ascending points; empty for a boss without one.
LocalPointDetails LadderOf(int bossId);

/// What one boss's card shows of its ladder.
struct LocalPointProgress {
  /// The first reward of the next step; none when every step is reached.
  Ref<RaidBossLocalPointBonusDetailMaster> Next;
  /// The next step's name, or the last one's.
  std::string StepName;
  int Top = 0;
  /// The point held, no more than the top.
  int Shown = 0;
  float Fill = 0;
  /// Whole percents of the top, 1 for any point above 0, and past 100 beyond the top.
  int Percentage = 0;
};
LocalPointProgress ProgressOf(const LocalPointDetails& ladder, int point);

/// The steps not yet reached first, then those reached, each part in its order.
LocalPointDetails UnreachedFirst(const LocalPointDetails& details, const std::function<bool(int)>& isReached);

/// Whether the reward's step is reached: by its boss's points, or for a group of several bosses by every one of them.
bool IsReceived(const RaidBossLocalPointBonusDetailMaster& detail, const LocalPoints& points, bool isAllBoss);

/// The lowest points among the bosses; 0 for none.
int LowestOf(const LocalPoints& points);

/// The neighbour of `current` among the event's single-boss ids, `step` places on; the id itself at either end.
int NeighbourBossId(const Array<int>& bossIds, int current, int step);

/// One boss's card: its banner, its points against the top of its ladder and the next reward.
class RaidBossLocalPointCellView : public SelectableListItemViewBase<std::pair<int, int>> {
  COMPONENT(RaidBossLocalPointCellView, SelectableListItemViewBase);

 public:
  void UpdateData(const std::pair<int, int>& bossAndPoint) override;

 private:
  Ref<RewardIcon> _nextReward;
  Ref<Text> _pointName;
  Ref<Text> _pointText;
  Ref<Text> _percentageBeforePoint;
  Ref<GaugeMilestone> _gauge;
  Ref<RawImage> _backgroundImage;
  Ref<Text> _bossName;
  AutoCancellationTokenSource _loadIconCanceller;
};

/// The bosses' cards side by side, kept in the middle while they fit.
class RaidBossLocalPointSelectListView
    : public SelectableHorizontalGridListManager<RaidBossLocalPointCellView, std::pair<int, int>> {
  COMPONENT(RaidBossLocalPointSelectListView, SelectableHorizontalGridListManager);
};

/// What the rows of a reward ladder read the points from.
struct LocalPointRewardListContext : RefCounted {
  LocalPoints Points;
  bool IsAllBossReward = false;
};

/// One reward of a ladder: what it is, the points that earn it and whether they are reached.
class LocalPointRewardCell
    : public ListItemViewBase<Ref<RaidBossLocalPointBonusDetailMaster>, Ref<LocalPointRewardListContext>> {
  COMPONENT(LocalPointRewardCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<RaidBossLocalPointBonusDetailMaster>& detail) override;

 private:
  Ref<Text> _rewardText;
  Ref<Text> _rewardPointText;
  Ref<RewardIcon> _stockRewardIcon;
  Ref<GameObject> _receivedObject;
};

class LocalPointRewardsView
    : public VerticalGridListManager<LocalPointRewardCell, Ref<RaidBossLocalPointBonusDetailMaster>,
                                     Ref<LocalPointRewardListContext>> {
  COMPONENT(LocalPointRewardsView, VerticalGridListManager);

 public:
  void Initialize(const LocalPoints& points, bool isAllBoss);
};

}  // namespace Game
