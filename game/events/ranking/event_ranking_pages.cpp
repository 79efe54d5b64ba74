/*
 * Builds the ranking screen's pages from three kinds of answer: common, raid and rave. Each
 * builder first makes room in the shared tab choices, then makes pages whose tabs hold finished
 * rows, with point name and icon already taken from the master tables. A ranking whose aggregation
 * is unknown gives no page. An empty result is possible and is left to the caller to handle.
 */
#include "game/events/ranking/event_ranking_pages.h"

#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"

namespace Game {
namespace {

constexpr char TopTabName[] = "TOP20";
constexpr char HpBonusTimeIconPath[] = "ondemand/event/point_type_icon/time.png";

// The point name and icon belong to the whole ranking, but they are copied into each row because a
// list cell is handed nothing but its row.
Array<EventRankingData> RowsOf(const Array<Ref<EventRank>>& ranks, const EventAggregationBaseMaster& aggregation) {
  return ranks.Select([&](const Ref<EventRank>& rank) {
    return EventRankingData{.Rank = rank->Rank,
                            .UserProfile = rank->UserProfile,
                            .PointTypeName = aggregation.PointTypeName,
                            .PointTypeIconPath = aggregation.GetPointTypeIconPath(),
                            .Point = rank->Point};
  });
}

/// One choice for each page at least. The choices are kept across a return, when a fresh fetch may bring more pages
/// than the first: those start on their first tab.
void SizeTabs(const Ref<EventRankingTabIndices>& tabs, int count) {
  while (tabs->Values.Count() < count) tabs->Values.Add(0);
}

/// None for a ranking that the tables lack, as only a damaged answer names: it has no page.
Ref<EventRankingInfoCarouselCellData> PageOf(std::string name, const Ref<EventRankingTabIndices>& tabs,
                                             const Ref<EventRankingInfo>& info, int aggregationId, int day = 0) {
  const auto aggregation = EventAggregationBaseMaster::GetOrDefault(aggregationId);
  if (!aggregation) return nullptr;
  const auto page = New<EventRankingInfoCarouselCellData>();
  page->RankingName = std::move(name);
  page->TabIndices = tabs;
  page->RankingDataLists = EventRankingCarouselGenerator::CreateEventRankingDataLists(info, *aggregation);
  page->DayNumber = day;
  page->AggregationId = aggregationId;
  return page;
}

}  // namespace

Array<std::pair<std::string, Array<EventRankingData>>> EventRankingCarouselGenerator::CreateEventRankingDataLists(
    const Ref<EventRankingInfo>& info, const EventAggregationBaseMaster& aggregation) {
  // Takes the wanted list as a pointer to member, so the test for a missing answer is written once
  // for all three tabs.
  const auto rows = [&](Array<Ref<EventRank>> EventRankingInfo::* member) {
    return info ? RowsOf(info.Get()->*member, aggregation) : Array<EventRankingData>();
  };
  // The order matters to the screen: it treats tab 0 as the player's own surroundings and scrolls
  // to their row there.
  return {{GameText::MySelf, rows(&EventRankingInfo::AroundMeRankings)},
          {TopTabName, rows(&EventRankingInfo::TopRankings)},
          {GameText::Border, rows(&EventRankingInfo::Borders)}};
}

// The bonus's name stands where the rank would be and the time of reaching it where the points
// would be. Rank and Point keep their 0, which the overwriting texts hide.
EventRankingData EventRankingCarouselGenerator::CreateRaidBossHpBonusData(const RaidBossHpBonusUser& user) {
  const auto line = RaidBossHpBonusMaster::Get(user.HpBonusId);
  return {.OverwriteRankText = line->Name,
          .UserProfile = user.Profile,
          .PointTypeName = GameText::RaidHpBonusDate,
          .PointTypeIconPath = HpBonusTimeIconPath,
          .OverwritePointText = user.ReachingTime.ToString("MM/dd HH:mm")};
}

EventRankingCarouselGenerator::Pages EventRankingCarouselGenerator::GetCommonEventCarouselCellDataList(
    const Ref<EventRankingTabIndices>& tabs, const CommonRankings& rankings) {
  // Counts all rankings, including those dropped below for want of an aggregation, so there may be
  // more choices than pages but not fewer.
  SizeTabs(tabs, rankings.Count());
  Pages pages;
  for (const auto& [key, info] : rankings) {
    // The key pairs the aggregation's id with the day, 0 when the ranking is not daily. The row is
    // fetched here for its name, and testing it also keeps null pages out of the list.
    const auto aggregation = EventAggregationBaseMaster::GetOrDefault(key.first);
    if (aggregation)
      pages.Add(PageOf(GameText::RankingOf.Format(aggregation->GetName()), tabs, info, key.first, key.second));
  }
  return pages;
}

EventRankingCarouselGenerator::Pages EventRankingCarouselGenerator::GetRaidEventCarouselCellDataList(
    const Ref<EventRankingTabIndices>& tabs, const RaidRankingData& ranking, const RaidBossInfo& boss) {
  SizeTabs(tabs, 1);
  const auto master = RaidBossMaster::GetOrDefault(boss.BossId);
  const auto aggregation = master ? master->Aggregation() : nullptr;
  // A missing boss row, aggregation or page each ends in null, and the raid then has no pages at
  // all.
  const auto page = aggregation ? PageOf(boss.Name(), tabs, ranking.RankingInfo, aggregation->Id) : nullptr;
  if (!page) return {};
  // Becomes the fourth tab, index 3, which only raid pages have.
  page->RankingDataLists.Add({GameText::RaidHpBonus, ranking.HpBonusUsers.Select([](const auto& user) {
                                return CreateRaidBossHpBonusData(*user);
                              })});
  return {page};
}

EventRankingCarouselGenerator::Pages EventRankingCarouselGenerator::GetRaveEventCarouselCellDataList(
    const Ref<EventRankingTabIndices>& tabs, const EventRaveRanking& ranking) {
  // The 2 are the shift and split rankings, which frame the challenger ones: with 3 clubs there
  // are 5 pages.
  SizeTabs(tabs, 2 + ranking.ChallengerRanking.Count());
  Pages pages;
  pages.Add(PageOf(GameText::RaveShiftRanking, tabs, ranking.ShiftRanking.second, ranking.ShiftRanking.first));
  for (const auto& [key, info] : ranking.ChallengerRanking) {
    // A club that the table lacks leaves a gap in the page's name but does not cost the page.
    const auto club = EventRaveClubMaster::FirstOrDefault([&](const auto& row) { return row->Id == key.second; });
    pages.Add(PageOf(GameText::RaveChallengerRanking.Format(club ? std::string(club->Name) : std::string()), tabs, info,
                     key.first));
  }
  pages.Add(PageOf(GameText::RaveSplitRanking, tabs, ranking.SplitRanking.second, ranking.SplitRanking.first));
  // The pages above were added unchecked, and PageOf gives null for an unknown aggregation. Those
  // are taken out here, so the screen can read each page without a test.
  return pages.Where([](const auto& page) { return page != nullptr; });
}

}  // namespace Game
