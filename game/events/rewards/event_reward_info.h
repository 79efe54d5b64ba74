#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/event_raid_service.h"

namespace Game {

/// The kind of a page of the rewards screen, which is also the panel that shows it.
ENUM(EventRewardsType, int, Point, Ranking, RaidBoss, SpecialRaidBoss, RavePoint, RaveSplitRanking, RaveShiftRanking,
     RaveChallengerRanking);

/// One page of the rewards screen and the player's standing on it: points, a rank or an audience.
struct EventRewardsInfo : RefCounted {
  EventRewardsInfo(Ref<EventAggregationBaseMaster> aggregation, EventRewardsType type, int currentRank)
      : Aggregation(std::move(aggregation)), Type(type), CurrentRank(currentRank) {}
  explicit EventRewardsInfo(Ref<Game::RaidBossMaster> boss)
      : Type(EventRewardsType::RaidBoss), RaidBoss(std::move(boss)) {}
  explicit EventRewardsInfo(Ref<RaidBossInfo> info)
      : Type(EventRewardsType::SpecialRaidBoss), SpecialRaidBossInfo(std::move(info)) {}
  EventRewardsInfo(Ref<EventAggregationBaseMaster> aggregation, Ref<EventRaveClubMaster> club, EventRewardsType type,
                   int currentRank)
      : Aggregation(std::move(aggregation)), Type(type), CurrentRank(currentRank), ClubMaster(std::move(club)) {}

  Ref<EventAggregationBaseMaster> Aggregation;
  EventRewardsType Type;
  /// 0 for none.
  int CurrentRank = 0;
  Ref<Game::RaidBossMaster> RaidBoss;
  Ref<RaidBossInfo> SpecialRaidBossInfo;
  Ref<EventRaveClubMaster> ClubMaster;
};

/// Which reward pages an event has, in which order, and what the player has reached on each.
struct EventRewardInfoExtractor {
  using Ranks = Map<std::pair<int, int>, Ref<EventRank>>;
  using Pages = Array<Ref<EventRewardsInfo>>;

  /// The event's tallies that have begun, in table order.
  static Array<Ref<EventAggregationBaseMaster>> GetCurrentEventAggregations(const EventMaster& event);
  /// A tally's point page, then its ranking page (or its boss's), as far as it has rewards of each kind.
  static Pages GetInfoList(const Ref<EventAggregationBaseMaster>& aggregation, const Ranks& ranks);
  /// One page for each special boss that fights now; asks the server only when one of the group is in its term.
  static Task<Pages> GetSpecialRaidBossAsync(Ref<EventMaster> event);
  static Pages GetRaveRewardInfo(const Array<Ref<EventAggregationBaseMaster>>& aggregations,
                                 const Map<int, int>& audiences, const Ranks& ranks);
  /// One audience page for each club.
  static Pages GetRaveRewardInfos(const Ref<EventAggregationBaseMaster>& aggregation, const Map<int, int>& audiences);
  static Ref<EventRewardsInfo> GetRaveSplitRankingRewardInfos(const Ref<EventAggregationBaseMaster>& aggregation,
                                                              const Ranks& ranks);
  static Ref<EventRewardsInfo> GetRaveShiftRankingRewardInfos(const Ref<EventAggregationBaseMaster>& aggregation,
                                                              const Ranks& ranks);
  /// What a defeated raid boss's damage ranking gives at the boss's rank: the rewards of the bands that hold it, none
  /// beyond the last band or without bands.
  static Array<Ref<Reward>> GetDamageRankingRewards(const RaidBossInfo& boss);
  /// The club whose shift runs now; 0 while none does, and during a stand-by shift, which has no club.
  static int GetCurrentShiftClubId();
  /// One page for each club; a standing only at the tier of a challenger or above.
  static Pages GetRaveChallengerRankingRewardInfos(const Ref<EventAggregationBaseMaster>& aggregation,
                                                   const Ranks& ranks, const Map<int, int>& audiences);
};

}  // namespace Game
