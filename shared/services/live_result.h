#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"
#include "shared/objects/level.h"
#include "shared/objects/reward.h"
#include "shared/objects/stamina.h"
#include "shared/objects/user_profile.h"

namespace Shared {

ENUM(LiveDropRewardPlayType, int, Solo, Multi, Event);

/// A reward that a live dropped.
struct LiveReward : Reward {
  LiveDropRewardPlayType RewardPlayType{};
  DERIVED_RECORD(LiveReward, Reward, RewardPlayType);
};

/// The player's relation to another member of the room.
struct LiveFriendStatus {
  FriendStatus Status{};
  bool Available = false;  // A friend request may be offered.
  RECORD(LiveFriendStatus, Status, Available);
};

/// A song to play next.
struct RecommendMusicInfo : RefCounted {
  int MusicId = 0;
  NullableString Reason;
  int ReasonId = 0;
  RECORD(RecommendMusicInfo, MusicId, Reason, ReasonId);
};

/// Everything that a finished live changed.
struct LiveResult : RefCounted {
  Array<Ref<LiveReward>> Rewards;
  int BoostMultiplier = 0;  // Already applied to the experience and the event points.
  Ref<Level> ModifiedUserLevel;
  Array<Ref<Card>> Cards;
  Map<int, Ref<Level>> ModifiedUnits;   // By unit id.
  Map<int, Ref<ClearInfo>> ClearInfos;  // By chart id.
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  int HighScoreRating = 0;  // 0 leaves it unchanged.
  Array<Ref<EventResponse>> EventData;
  Map<std::int64_t, LiveFriendStatus> FriendStatuses;  // By user id; multiplayer only.
  int EventAggregationId = 0;
  int UserExp = 0;
  int CardAffectionExp = 0;
  int UnitExp = 0;
  Ref<Shared::Inventory> Inventory;
  Array<Ref<RecommendMusicInfo>> RecommendMusics;
  Array<Ref<Reward>> HighScoreRatingRewards;
  RECORD(LiveResult, Rewards, BoostMultiplier, ModifiedUserLevel, Cards, ModifiedUnits, ClearInfos, Staminas,
         HighScoreRating, EventData, FriendStatuses, EventAggregationId, UserExp, CardAffectionExp, UnitExp, Inventory,
         RecommendMusics, HighScoreRatingRewards);
};

}  // namespace Shared
