/*
 * Holds four tables of rave rewards and converts their rows into the shared event reward types.
 * Club point rows become EventPointRewardMaster, while the club, shift and season ranking rows
 * become EventRankingRewardMaster. Each conversion passes the row and an aggregation id to the
 * target type's From and does nothing else, so choosing the right rows is left to the caller.
 */
#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// A point reward of one club.
struct EventRaveRewardMaster : MasterBase<int, EventRaveRewardMaster>, IRewardMaster<EventRaveRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int ClubId = 0;
  int RequiredPoint = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  // The list names the reference by its key, AggregationPrimaryKey, so renaming the reference
  // above means renaming it here too.
  MASTER(EventRaveRewardMaster, (Id), Id, AggregationPrimaryKey, ClubId, RequiredPoint, Category, RewardId, Amount);

  // The aggregation comes from the caller, so the id handed on need not be the row's own
  // AggregationPrimaryKey.
  Ref<EventPointRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventPointRewardMaster::From(*this, aggregationId);
  }
};

/// A reward for a band of one club's challengers.
struct EventRaveClubRankingRewardMaster : MasterBase<int, EventRaveClubRankingRewardMaster>,
                                          IRewardMaster<EventRaveClubRankingRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int GroupId = 0;  ///< The club.
  int LowestRanking = 0;
  int HighestRanking = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventRaveClubRankingRewardMaster, (Id), Id, AggregationPrimaryKey, GroupId, LowestRanking, HighestRanking,
         Category, RewardId, Amount);

  // Nothing is filtered by GroupId here; a caller that wants one club's rewards has to select its
  // rows before converting them.
  Ref<EventRankingRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventRankingRewardMaster::From(*this, aggregationId);
  }
};

/// A reward for a band of a shift's ranking.
struct EventRaveShiftRankingRewardMaster : MasterBase<int, EventRaveShiftRankingRewardMaster>,
                                           IRewardMaster<EventRaveShiftRankingRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int GroupId = 0;
  int LowestRanking = 0;
  int HighestRanking = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventRaveShiftRankingRewardMaster, (Id), Id, AggregationPrimaryKey, GroupId, LowestRanking, HighestRanking,
         Category, RewardId, Amount);

  Ref<EventRankingRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventRankingRewardMaster::From(*this, aggregationId);
  }
};

/// A reward for a band of a season's ranking.
struct EventRaveSplitRankingRewardMaster : MasterBase<int, EventRaveSplitRankingRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  // A season can span several events, since EventRaveSeasonMaster keys its rows by season and
  // event together.
  int SeasonId = 0;
  int LowestRanking = 0;
  int HighestRanking = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventRaveSplitRankingRewardMaster, (Id), Id, AggregationPrimaryKey, SeasonId, LowestRanking, HighestRanking,
         Category, RewardId, Amount);

  // This table does not derive from IRewardMaster as the other three do, so its rows cannot be
  // passed where that interface is expected; this conversion is the way to the shared reward type.
  Ref<EventRankingRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventRankingRewardMaster::From(*this, aggregationId);
  }
};

}  // namespace Game
