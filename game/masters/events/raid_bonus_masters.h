#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// A threshold that rewards wearing a boss down to `Hp`.
struct RaidBossHpBonusMaster : MasterBase<int, RaidBossHpBonusMaster> {
  int Id = 0;
  int AggregationId = 0;  ///< The boss.
  int64_t Hp = 0;
  NullableString Name;
  MASTER(RaidBossHpBonusMaster, (Id), Id, AggregationId, Hp, Name);
};

/// One reward of such a threshold.
struct RaidBossHpBonusDetailMaster : MasterBase<int, RaidBossHpBonusDetailMaster>,
                                     IRewardMaster<RaidBossHpBonusDetailMaster> {
  int Id = 0;
  int BonusId = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(RaidBossHpBonusDetailMaster, (Id), Id, BonusId, Category, RewardId, Amount);
};

/// Bosses whose local points count together; a boss alone has a group of one.
struct RaidBossLocalPointGroupMaster : MasterBase<int, RaidBossLocalPointGroupMaster> {
  int GroupId = 0;
  NullableString Name;
  Array<int> BossIds;
  MASTER(RaidBossLocalPointGroupMaster, (GroupId), GroupId, Name, BossIds);

  using Details = Array<Ref<RaidBossLocalPointBonusDetailMaster>>;

  /// The rewards of a boss's own group, by ascending points.
  static Details GetSingleBossBonusDetailMasters(int bossId);
  /// The rewards of the event's groups of several bosses, in table order.
  static Details GetMultiBossBonusDetailMasters(int eventId);
  /// The rewards of the first group that holds all of `bossIds`, by ascending points.
  static Details GetBossesAllMinBonusDetailMasters(const Array<int>& bossIds);
  /// The event's bosses that have a group of their own.
  static Array<int> GetSingleBossIds(int eventId);
};

/// One step of a group's local points. The lowest of its bosses' points counts.
struct RaidBossLocalPointBonusMaster : MasterBase<int, RaidBossLocalPointBonusMaster> {
  int Id = 0;
  MASTER_REFERENCE(RaidBossLocalPointGroupMaster, Group);
  int LocalPoint = 0;
  NullableString Name;
  MASTER(RaidBossLocalPointBonusMaster, (Id), Id, GroupPrimaryKey, LocalPoint, Name);
};

/// One reward of such a step.
struct RaidBossLocalPointBonusDetailMaster : MasterBase<int, RaidBossLocalPointBonusDetailMaster>,
                                             IRewardMaster<RaidBossLocalPointBonusDetailMaster> {
  int Id = 0;
  MASTER_REFERENCE(RaidBossLocalPointBonusMaster, Bonus);
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(RaidBossLocalPointBonusDetailMaster, (Id), Id, BonusPrimaryKey, Category, RewardId, Amount);
};

}  // namespace Game
