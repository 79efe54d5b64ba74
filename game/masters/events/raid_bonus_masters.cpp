/*
 * Finds the local-point rewards of raid bosses by walking from a group to its steps and from each
 * step to its details. The lookups differ in how they choose groups: the one of a single boss,
 * those of several bosses in one event, or the first that covers a set of bosses.
 */
#include "game/masters/events/raid_bonus_masters.h"

#include "game/masters/events/raid_boss_master.h"

namespace Game {

namespace {

using Details = RaidBossLocalPointGroupMaster::Details;

Details DetailsOf(const Ref<RaidBossLocalPointGroupMaster>& group) {
  return RaidBossLocalPointBonusMaster::Where([&](const auto& step) { return step->GroupPrimaryKey == group->GroupId; })
      .SelectMany([](const auto& step) {
        return RaidBossLocalPointBonusDetailMaster::Where(
            [&](const auto& detail) { return detail->BonusPrimaryKey == step->Id; });
      });
}

Details OrderedDetailsOf(const Ref<RaidBossLocalPointGroupMaster>& group) {
  // Points decide first; the detail's id settles the order among rewards of the same step or of
  // equal points.
  return DetailsOf(group).OrderBy(
      [](const auto& detail) { return std::pair(detail->Bonus()->LocalPoint, detail->Id); });
}

bool BelongsToEvent(const RaidBossLocalPointGroupMaster& group, int eventId) {
  return group.BossIds.All([&](int id) {
    // An id without a boss row fails the test, so it excludes the whole group.
    const auto boss = RaidBossMaster::GetOrDefault(id);
    return boss && boss->EventId == eventId;
  });
}

}  // namespace

Details RaidBossLocalPointGroupMaster::GetSingleBossBonusDetailMasters(int bossId) {
  const Array<int> alone = {RaidBossMaster::Get(bossId)->AggregationPrimaryKey};
  return OrderedDetailsOf(First([&](const auto& group) { return group->BossIds == alone; }));
}

Details RaidBossLocalPointGroupMaster::GetMultiBossBonusDetailMasters(int eventId) {
  return Where([&](const auto& group) { return group->BossIds.Count() > 1 && BelongsToEvent(*group, eventId); })
      .SelectMany(DetailsOf);
}

Details RaidBossLocalPointGroupMaster::GetBossesAllMinBonusDetailMasters(const Array<int>& bossIds) {
  // Except leaves the requested ids that the row lacks, so an empty result means full cover, and
  // the row may hold more. For ids 1 and 2, a row of 1, 2, 3 matches and a row of 1, 3 does not.
  // An empty request matches the first row.
  const auto group = FirstOrDefault([&](const auto& row) { return bossIds.Except(row->BossIds).IsEmpty(); });
  return group ? OrderedDetailsOf(group) : Details();
}

Array<int> RaidBossLocalPointGroupMaster::GetSingleBossIds(int eventId) {
  return Where([&](const auto& group) { return group->BossIds.Count() == 1 && BelongsToEvent(*group, eventId); })
      .Select([](const auto& group) { return group->BossIds[0]; });
}

}  // namespace Game
