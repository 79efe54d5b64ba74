#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One reward for reaching a number of points.
struct EventPointRewardMaster : MasterBase<int, EventPointRewardMaster>, IRewardMaster<EventPointRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int RequiredPoint = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventPointRewardMaster, (Id), Id, AggregationPrimaryKey, RequiredPoint, Category, RewardId, Amount);

  /// A row outside the table, with the points and reward of a template or rave row.
  template <class Row>
  static Ref<EventPointRewardMaster> From(const Row& source, int aggregationId) {
    auto row = New<EventPointRewardMaster>();
    row->AggregationPrimaryKey = aggregationId;
    row->RequiredPoint = source.RequiredPoint;
    row->Category = source.Category;
    row->RewardId = source.RewardId;
    row->Amount = source.Amount;
    return row;
  }

  /// What a tally grants on the way from `previousPoint` to `currentPoint`.
  static Array<Ref<Reward>> GetReachedRewards(int aggregationId, int previousPoint, int currentPoint);
  /// Shows those rewards until the player closes the list.
  static Task<> ShowRewardPopupAsync(int aggregationId, int previousPoint, int currentPoint,
                                     std::optional<std::string> title = std::nullopt);
};

/// A point reward of every tally that names its template.
struct EventPointRewardTemplateMaster : MasterBase<int, EventPointRewardTemplateMaster> {
  int Id = 0;
  int TemplateId = 0;
  int RequiredPoint = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventPointRewardTemplateMaster, (Id), Id, TemplateId, RequiredPoint, Category, RewardId, Amount);

  Ref<EventPointRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventPointRewardMaster::From(*this, aggregationId);
  }
};

/// One reward for a band of ranks.
struct EventRankingRewardMaster : MasterBase<int, EventRankingRewardMaster>, IRewardMaster<EventRankingRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int LowestRanking = 0;   ///< The smallest rank of the band, so its best.
  int HighestRanking = 0;  ///< The largest, included.
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventRankingRewardMaster, (Id), Id, AggregationPrimaryKey, LowestRanking, HighestRanking, Category, RewardId,
         Amount);

  /// A row outside the table, with the band and reward of a template or rave row.
  template <class Row>
  static Ref<EventRankingRewardMaster> From(const Row& source, int aggregationId) {
    auto row = New<EventRankingRewardMaster>();
    row->AggregationPrimaryKey = aggregationId;
    row->LowestRanking = source.LowestRanking;
    row->HighestRanking = source.HighestRanking;
    row->Category = source.Category;
    row->RewardId = source.RewardId;
    row->Amount = source.Amount;
    return row;
  }
};

/// A ranking reward of every tally that names its template.
struct EventRankingRewardTemplateMaster : MasterBase<int, EventRankingRewardTemplateMaster> {
  int Id = 0;
  int TemplateId = 0;
  int LowestRanking = 0;
  int HighestRanking = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  MASTER(EventRankingRewardTemplateMaster, (Id), Id, TemplateId, LowestRanking, HighestRanking, Category, RewardId,
         Amount);

  Ref<EventRankingRewardMaster> ToRewardMaster(int aggregationId) const {
    return EventRankingRewardMaster::From(*this, aggregationId);
  }
};

}  // namespace Game
