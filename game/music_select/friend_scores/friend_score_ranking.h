#pragma once

#include "game/prelude.h"
#include "shared/enums/live_enums.h"
#include "shared/services/live_service.h"

namespace Game {

/// One row of a chart's ranking among friends.
struct FriendScoreRankingData {
  /// Equal scores share a place.
  int Rank = 0;
  int Point = 0;
  bool IsMyself = false;
  Ref<UserClearInfo> Entry;
};

/// The player and the friends, best first. Among equals the player leads, and favourite friends follow.
Array<FriendScoreRankingData> RankFriendScores(const Ref<UserClearInfo>& own, const Array<Ref<UserClearInfo>>& friends,
                                               ScoreViewType type);

}  // namespace Game
