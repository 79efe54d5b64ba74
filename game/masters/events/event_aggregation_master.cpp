/*
 * Resolves the dates, name and rewards of an event tally from tables that refer to it by id. The
 * reward getters gather rows from templates, from the tally's own tables or from the rave tables,
 * turn them into common point or ranking rows where needed, and sort them last. Callers therefore
 * handle two row types, whichever table a reward came from.
 */
#include "game/masters/events/event_aggregation_master.h"

#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/event_type_rules.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/events/rave_reward_masters.h"

namespace Game {

namespace {

// Takes any row with these four fields, so it serves both events and terms. The order must follow
// the fields of EventAggregationTerm: all are dates, so a swap would still compile.
template <class Row>
EventAggregationTerm TermOf(const Row& row) {
  return {row.StartDate, row.ReceptionCloseDate, row.RankFixStartDate, row.ResultAnnouncementDate};
}

/// By the key alone: a row of a tally that the tables lack belongs to no other.
template <class Row>
Array<Ref<Row>> RowsOf(int aggregationId) {
  return Row::Where([&](const auto& row) { return row->AggregationPrimaryKey == aggregationId; });
}

// The tally's id is handed in because template rows are found by a template id and have to be
// given the tally they are used for.
template <class Row>
auto ToCommonRows(const Array<Ref<Row>>& rows, int aggregationId) {
  return rows.Select([&](const auto& row) { return row->ToRewardMaster(aggregationId); });
}

Array<Ref<EventPointRewardMaster>> Ordered(const Array<Ref<EventPointRewardMaster>>& rewards) {
  return rewards.OrderBy([](const auto& reward) { return reward->RequiredPoint; });
}

Array<Ref<EventRankingRewardMaster>> Ordered(const Array<Ref<EventRankingRewardMaster>>& rewards) {
  // Rank 1 is the best, so ascending order puts the band from 1 before the band from 11.
  return rewards.OrderBy([](const auto& reward) { return reward->HighestRanking; });
}

}  // namespace

EventAggregationTerm EventAggregationBaseMaster::TermMaster() const {
  // A term row replaces all four dates together; they are never mixed with the event's.
  const auto own = EventAggregationTermMaster::GetOrDefault(Id);
  return own ? TermOf(*own) : TermOf(*Event());
}

std::string EventAggregationBaseMaster::GetName() const {
  // The type is checked first, so the event is looked up for high score tallies only.
  if (AggregationType != EventAggregationType::Highscore ||
      !EventTypeRules::Of(Event()->Type).NamesHighScoreBySetList) {
    return PointTypeName;
  }
  // The tally needs at least one set list, and the first one gives the name. The parts are joined
  // without a space, so any separator has to be in the texts.
  return RowsOf<EventMedleySetlistMaster>(Id).First()->Name + PointTypeName;
}

std::string EventAggregationBaseMaster::GetPointTypeIconPath() const {
  return "ondemand/event/point_type_icon/" + PointTypeIconName + ".png";
}

Array<Ref<EventPointRewardMaster>> EventAggregationBaseMaster::GetEventPointRewardMasters() const {
  const auto templates = EventPointRewardTemplateMaster::Where(
      [&](const auto& row) { return row->TemplateId == EventPointRewardTemplateId; });
  // Sorting after joining merges the two sources: template rewards at 100 and 300 points with an
  // own reward at 200 come out as 100, 200, 300.
  return Ordered(ToCommonRows(templates, Id).Concat(RowsOf<EventPointRewardMaster>(Id)));
}

Array<Ref<EventRankingRewardMaster>> EventAggregationBaseMaster::GetEventRankingRewardMasters() const {
  const auto templates = EventRankingRewardTemplateMaster::Where(
      [&](const auto& row) { return row->TemplateId == EventRankingRewardTemplateId; });
  return Ordered(RowsOf<EventRankingRewardMaster>(Id).Concat(ToCommonRows(templates, Id)));
}

Array<Ref<EventPointRewardMaster>> EventAggregationBaseMaster::GetEventRavePointRewardMasters(
    const Ref<EventRaveClubMaster>& club) const {
  // A tally's rave rewards cover several clubs, so the rows are narrowed by tally and then by
  // club.
  const auto rows = RowsOf<EventRaveRewardMaster>(Id).Where([&](const auto& row) { return row->ClubId == club->Id; });
  return Ordered(ToCommonRows(rows, Id));
}

Array<Ref<EventRankingRewardMaster>> EventAggregationBaseMaster::GetEventRaveSplitRankingRewardMasters() const {
  // Split rewards, like the shift rewards below, are chosen by tally alone and take no club.
  return Ordered(ToCommonRows(RowsOf<EventRaveSplitRankingRewardMaster>(Id), Id));
}

Array<Ref<EventRankingRewardMaster>> EventAggregationBaseMaster::GetEventRaveShiftRankingRewardMasters() const {
  return Ordered(ToCommonRows(RowsOf<EventRaveShiftRankingRewardMaster>(Id), Id));
}

Array<Ref<EventRankingRewardMaster>> EventAggregationBaseMaster::GetEventRaveChallengerRankingRewardMasters(
    const Ref<EventRaveClubMaster>& club) const {
  // In this table GroupId holds the club's id, where the rave point rewards use ClubId.
  const auto rows =
      RowsOf<EventRaveClubRankingRewardMaster>(Id).Where([&](const auto& row) { return row->GroupId == club->Id; });
  return Ordered(ToCommonRows(rows, Id));
}

}  // namespace Game
