/*
 * Works out which reward pages an event has, in which order, and the standing each page opens
 * with. The tallies that have begun are found first; the page builders then join them with the
 * ranks handed in, whose keys pair a tally's id with a second number, the club's id in a club
 * ranking. Only the special boss lookup asks the server; the rest reads master tables and its
 * arguments.
 */
#include "game/events/rewards/event_reward_info.h"

#include "game/app/api_client.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/rave_masters.h"

namespace Game {
namespace {

// With entries at (7, 1) and (7, 2), asking for 7 and 2 passes over the first, while asking for 7
// alone takes whichever the map yields first. Null when none fits, so callers test the result
// before reading it.
Ref<EventRank> FirstEntry(const EventRewardInfoExtractor::Ranks& ranks, int aggregationId,
                          std::optional<int> number = std::nullopt) {
  for (const auto& [key, rank] : ranks) {
    if (key.first == aggregationId && (!number || key.second == *number)) return rank;
  }
  return nullptr;
}

Ref<EventAggregationBaseMaster> FirstOfType(const Array<Ref<EventAggregationBaseMaster>>& aggregations,
                                            EventAggregationType type) {
  return aggregations.FirstOrDefault([type](const auto& row) { return row->AggregationType == type; });
}

}  // namespace

Array<Ref<EventAggregationBaseMaster>> EventRewardInfoExtractor::GetCurrentEventAggregations(const EventMaster& event) {
  // Read once, so that all rows are measured against the same moment.
  const DateTime now = DateTimeHelper::Now();
  return EventAggregationBaseMaster::Where([&](const auto& row) {
    if (row->EventPrimaryKey != event.Id) return false;
    // A set list or a boss shares its tally's id, and opens on its own date.
    const auto setlist = EventMedleySetlistMaster::GetOrDefault(row->Id);
    const auto boss = RaidBossMaster::GetOrDefault(row->Id);
    const DateTime start = setlist ? setlist->StartDate : boss ? boss->StartDate : row->StartDate();
    // The later of the two dates decides: a tally that starts on day 1 for a boss that starts on
    // day 3 is still left out on day 2.
    return start <= now && row->StartDate() <= now;
  });
}

EventRewardInfoExtractor::Pages EventRewardInfoExtractor::GetInfoList(
    const Ref<EventAggregationBaseMaster>& aggregation, const Ranks& ranks) {
  // One entry serves both pages: its points go to the point page and its rank to the ranking page.
  const auto entry = FirstEntry(ranks, aggregation->Id);
  Pages pages;
  if (aggregation->GetEventPointRewardMasters().Any()) {
    pages.Add(New<EventRewardsInfo>(aggregation, EventRewardsType::Point, entry ? entry->Point : 0));
  }
  if (aggregation->GetEventRankingRewardMasters().Any()) {
    if (const auto boss = RaidBossMaster::GetOrDefault(aggregation->Id)) {
      // This page carries neither a tally nor a standing, so whoever reads pages must check the
      // type before touching the aggregation.
      pages.Add(New<EventRewardsInfo>(boss));
    } else {
      pages.Add(New<EventRewardsInfo>(aggregation, EventRewardsType::Ranking, entry ? entry->Rank : 0));
    }
  }
  return pages;
}

Task<EventRewardInfoExtractor::Pages> EventRewardInfoExtractor::GetSpecialRaidBossAsync(Ref<EventMaster> event) {
  const auto group = RaidSpecialBossMaster::FirstOrDefault([&](const auto& row) { return row->EventId == event->Id; });
  if (!group || !group->BossIds.Any([](int id) {
        // An id without a boss row counts as out of term.
        const auto boss = RaidBossMaster::GetOrDefault(id);
        return boss && boss->IsValidTerm();
      })) {
    co_return Pages();
  }
  const auto active = co_await ApiClient::Create<IEventRaidService>().GetActiveSpecialBossesAsync(event->Id);
  co_return active->Bosses.Select([](const Ref<RaidBossInfo>& boss) { return New<EventRewardsInfo>(boss); });
}

EventRewardInfoExtractor::Pages EventRewardInfoExtractor::GetRaveRewardInfo(
    const Array<Ref<EventAggregationBaseMaster>>& aggregations, const Map<int, int>& audiences, const Ranks& ranks) {
  const auto club = FirstOfType(aggregations, EventAggregationType::EngineSpecific);
  const auto shift = FirstOfType(aggregations, EventAggregationType::RaveShiftPoint);
  const auto split = FirstOfType(aggregations, EventAggregationType::MainAddPoint);
  // A tally that the event lacks, or that has not begun, has no rows to list: its pages are left out.
  Pages pages;
  // The clubs' audience pages have to stay in front: the presenter finds the current club's page
  // by its position from the start of the list.
  if (club) pages.AddRange(GetRaveRewardInfos(club, audiences));
  if (shift) pages.Add(GetRaveShiftRankingRewardInfos(shift, ranks));
  if (club) pages.AddRange(GetRaveChallengerRankingRewardInfos(club, ranks, audiences));
  if (split) pages.Add(GetRaveSplitRankingRewardInfos(split, ranks));
  return pages;
}

EventRewardInfoExtractor::Pages EventRewardInfoExtractor::GetRaveRewardInfos(
    const Ref<EventAggregationBaseMaster>& aggregation, const Map<int, int>& audiences) {
  return EventRaveClubMaster::GetList().Select([&](const Ref<EventRaveClubMaster>& club) {
    return New<EventRewardsInfo>(aggregation, club, EventRewardsType::RavePoint, audiences.GetValueOrDefault(club->Id));
  });
}

namespace {

int RankIn(const EventRewardInfoExtractor::Ranks& ranks, const Ref<EventAggregationBaseMaster>& aggregation) {
  const auto entry = aggregation ? FirstEntry(ranks, aggregation->Id) : nullptr;
  return entry ? entry->Rank : 0;
}

}  // namespace

Ref<EventRewardsInfo> EventRewardInfoExtractor::GetRaveSplitRankingRewardInfos(
    const Ref<EventAggregationBaseMaster>& aggregation, const Ranks& ranks) {
  return New<EventRewardsInfo>(aggregation, EventRewardsType::RaveSplitRanking, RankIn(ranks, aggregation));
}

Ref<EventRewardsInfo> EventRewardInfoExtractor::GetRaveShiftRankingRewardInfos(
    const Ref<EventAggregationBaseMaster>& aggregation, const Ranks& ranks) {
  return New<EventRewardsInfo>(aggregation, EventRewardsType::RaveShiftRanking, RankIn(ranks, aggregation));
}

EventRewardInfoExtractor::Pages EventRewardInfoExtractor::GetRaveChallengerRankingRewardInfos(
    const Ref<EventAggregationBaseMaster>& aggregation, const Ranks& ranks, const Map<int, int>& audiences) {
  return EventRaveClubMaster::GetList().Select([&](const Ref<EventRaveClubMaster>& club) {
    const int audience = audiences.GetValueOrDefault(club->Id);
    const auto entry = aggregation ? FirstEntry(ranks, aggregation->Id, club->Id) : nullptr;
    const int tierRank = entry ? entry->Rank : 0;
    // The rank helps to decide the tier and is also what the page may show. With a rank of 12, a
    // club whose tier comes out below Challenger passes on 0, and one at Challenger or above
    // passes on 12. The comparison rests on the tier types being declared in rising order.
    const auto tier = EventRaveClubTierMaster::GetCurrentClubTier(club->Id, audience, tierRank);
    const bool isChallenger = tier && tier->Type >= RAVEClubTierType::Challenger;
    return New<EventRewardsInfo>(aggregation, club, EventRewardsType::RaveChallengerRanking,
                                 isChallenger ? tierRank : 0);
  });
}

Array<Ref<Reward>> EventRewardInfoExtractor::GetDamageRankingRewards(const RaidBossInfo& boss) {
  const auto bands =
      EventRankingRewardMaster::Where([&](const auto& row) { return row->AggregationPrimaryKey == boss.BossId; });
  // Emptiness is tested first, since an empty list has no maximum. The lowest ranking is the
  // smaller number: with bands 1 to 1, 2 to 10 and 11 to 100, a rank of 150 gives nothing and a
  // rank of 5 gives the rows of the second band, one reward for each row.
  if (bands.IsEmpty() || boss.Rank > bands.Max([](const auto& row) { return row->HighestRanking; })) return {};
  return bands
      .Where([&](const auto& row) { return row->LowestRanking <= boss.Rank && boss.Rank <= row->HighestRanking; })
      .Select([](const Ref<EventRankingRewardMaster>& row) { return row->ToReward(); });
}

int EventRewardInfoExtractor::GetCurrentShiftClubId() {
  const auto shift = EventRaveShiftMaster::FirstOrDefault([](const auto& row) { return row->IsValidTerm(); });
  // A negative club id becomes 0 too, so callers need only test for zero.
  return shift ? std::max(shift->ClubId, 0) : 0;
}

}  // namespace Game
