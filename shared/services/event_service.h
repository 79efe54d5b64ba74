#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/event_data.h"
#include "shared/objects/information.h"

namespace Shared {

/// What an event's screens open with.
struct EventInfo : RefCounted {
  Ref<EventDataBase> EventData;
  Map<int, int> AffectedStocks;            // Stock id to new amount.
  Map<int, int> LastRewardRequiredPoints;  // Aggregation id to the points already rewarded.
  int MissionRewardCount = 0;
  Ref<Shared::Information> Information;
  RECORD(EventInfo, EventData, AffectedStocks, LastRewardRequiredPoints, MissionRewardCount, Information);
};

/// The three views of one ranking.
struct EventRankingInfo : RefCounted {
  Array<Ref<EventRank>> AroundMeRankings;
  Array<Ref<EventRank>> TopRankings;
  Array<Ref<EventRank>> Borders;
  RECORD(EventRankingInfo, AroundMeRankings, TopRankings, Borders);
};

/// What all event types share.
struct IEventService : Service<IEventService> {
  OPERATION(GetInfoAsync, Ref<EventInfo>(int eventId));
  /// By aggregation id and number: 0 is the whole term, the others are days.
  OPERATION(GetRankingsAsync, Map<std::pair<int, int>, Ref<EventRankingInfo>>(int eventId));
};

}  // namespace Shared
