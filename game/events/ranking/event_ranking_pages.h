#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_service.h"

namespace Game {

/// One row of a ranking page.
struct EventRankingData {
  /// Shown in place of the rank when not empty.
  std::string OverwriteRankText;
  int Rank = 0;
  Ref<UserProfile> UserProfile;
  std::string PointTypeName;
  std::string PointTypeIconPath;
  /// Shown in place of the points when not empty.
  std::string OverwritePointText;
  int Point = 0;
};

/// The tab chosen on each page of the ranking screen, by its place in the carousel. The screen keeps it across a
/// return, so that a fresh fetch opens on the tabs that were chosen.
struct EventRankingTabIndices : RefCounted {
  Array<int> Values;
};

/// One page of the ranking screen.
struct EventRankingInfoCarouselCellData : RefCounted {
  std::string RankingName;
  Ref<EventRankingTabIndices> TabIndices;
  /// The tabs, by name, in their order.
  Array<std::pair<std::string, Array<EventRankingData>>> RankingDataLists;
  /// The day of a daily ranking, from 1; 0 for any other.
  int DayNumber = 0;
  int AggregationId = 0;
};

/// Turns the server's rankings into the ranking screen's pages.
struct EventRankingCarouselGenerator {
  using CommonRankings = Map<std::pair<int, int>, Ref<EventRankingInfo>>;
  using Pages = Array<Ref<EventRankingInfoCarouselCellData>>;

  /// One page for each ranking, in the answer's order. `tabs` is filled when it holds nothing yet.
  static Pages GetCommonEventCarouselCellDataList(const Ref<EventRankingTabIndices>& tabs,
                                                  const CommonRankings& rankings);
  static Pages GetRaidEventCarouselCellDataList(const Ref<EventRankingTabIndices>& tabs, const RaidRankingData& ranking,
                                                const RaidBossInfo& boss);
  static Pages GetRaveEventCarouselCellDataList(const Ref<EventRankingTabIndices>& tabs,
                                                const EventRaveRanking& ranking);

  /// "自分", "TOP20" and "ボーダー"; a ranking the server left out is an empty tab.
  static Array<std::pair<std::string, Array<EventRankingData>>> CreateEventRankingDataLists(
      const Ref<EventRankingInfo>& info, const EventAggregationBaseMaster& aggregation);
  static EventRankingData CreateRaidBossHpBonusData(const RaidBossHpBonusUser& user);
};

}  // namespace Game
