#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// A player's standing in one ranking.
struct EventRank : RefCounted {
  /// The number of the ranking over the whole term.
  static constexpr int MainNumber = 0;

  int Point = 0;
  int Rank = 0;
  Ref<Shared::UserProfile> UserProfile;
  RECORD(EventRank, Point, Rank, UserProfile);
};

/// The player's state in an event. Each event type has a record of its own that derives from this one.
struct EventDataBase : RefCounted {
  Map<std::pair<int, int>, Ref<EventRank>> Ranks;  // By aggregation id and number.
  RECORD(EventDataBase, Ranks);
};

/// One line of the event points breakdown.
struct EventPointDetail : RefCounted {
  NullableString Name;
  int Point = 0;
  int Rank = 0;  // The badge beside the line.
  RECORD(EventPointDetail, Name, Point, Rank);
};

/// What one live did for one event.
struct EventResponse : RefCounted {
  int EventId = 0;
  Ref<EventDataBase> EventData;
  int ParameterBonusPoint = 0;
  Map<int, int> LastRewardRequiredPoints;  // Aggregation id to the points already rewarded.
  Array<Ref<EventPointDetail>> PointDetails;
  RECORD(EventResponse, EventId, EventData, ParameterBonusPoint, LastRewardRequiredPoints, PointDetails);
};

}  // namespace Shared
