#pragma once

#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// The dates of a tally.
struct EventAggregationTerm {
  DateTime StartDate;
  DateTime ReceptionCloseDate;
  DateTime RankFixStartDate;
  DateTime ResultAnnouncementDate;
};

/// One tally of an event's points, with its rewards. Set lists and raid bosses share its id. What a live of it costs
/// is asked of event_stock_rules.h.
struct EventAggregationBaseMaster : MasterBase<int, EventAggregationBaseMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventMaster, Event);
  EventAggregationType AggregationType{};
  NullableString PointTypeName;
  NullableString PointTypeIconName;
  int EventPointRewardTemplateId = 0;
  int EventRankingRewardTemplateId = 0;
  MASTER(EventAggregationBaseMaster, (Id), Id, EventPrimaryKey, AggregationType, PointTypeName, PointTypeIconName,
         EventPointRewardTemplateId, EventRankingRewardTemplateId);

  /// The tally's own dates if it has any, else the event's.
  EventAggregationTerm TermMaster() const;
  DateTime StartDate() const { return TermMaster().StartDate; }
  DateTime ReceptionCloseDate() const { return TermMaster().ReceptionCloseDate; }
  DateTime RankFixStartDate() const { return TermMaster().RankFixStartDate; }
  DateTime ResultAnnouncementDate() const { return TermMaster().ResultAnnouncementDate; }

  std::string GetName() const;
  std::string GetPointTypeIconPath() const;

  /// Point rewards come by ascending points, and ranking rewards from the best band down.
  Array<Ref<EventPointRewardMaster>> GetEventPointRewardMasters() const;
  Array<Ref<EventRankingRewardMaster>> GetEventRankingRewardMasters() const;
  Array<Ref<EventPointRewardMaster>> GetEventRavePointRewardMasters(const Ref<EventRaveClubMaster>& club) const;
  Array<Ref<EventRankingRewardMaster>> GetEventRaveSplitRankingRewardMasters() const;
  Array<Ref<EventRankingRewardMaster>> GetEventRaveShiftRankingRewardMasters() const;
  Array<Ref<EventRankingRewardMaster>> GetEventRaveChallengerRankingRewardMasters(
      const Ref<EventRaveClubMaster>& club) const;
};

/// The dates of a tally that does not follow its event's.
struct EventAggregationTermMaster : MasterBase<int, EventAggregationTermMaster> {
  int AggregationId = 0;
  DateTime StartDate;
  DateTime ReceptionCloseDate;
  DateTime RankFixStartDate;
  DateTime ResultAnnouncementDate;
  MASTER(EventAggregationTermMaster, (AggregationId), AggregationId, StartDate, ReceptionCloseDate, RankFixStartDate,
         ResultAnnouncementDate);
};

}  // namespace Game
