#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/event_data.h"

namespace Shared {

/// The player's state in a medley event, which is only the ranks.
struct EventMedleyData : EventDataBase {
  DERIVED_RECORD(EventMedleyData, EventDataBase);
};

/// The player's standing on each set list.
struct SetlistRankingData : RefCounted {
  int EventPoint = 0;
  Map<int, Ref<EventRank>> Ranks;  // By aggregation id.
  RECORD(SetlistRankingData, EventPoint, Ranks);
};

/// The set lists of a medley event.
struct IEventMedleyService : Service<IEventMedleyService> {
  OPERATION(GetSetlistRankingsAsync, Ref<SetlistRankingData>(int eventId));
};

}  // namespace Shared
