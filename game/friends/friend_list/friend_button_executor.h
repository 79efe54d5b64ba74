#pragma once

#include <optional>

#include "game/prelude.h"
#include "shared/objects/user_profile.h"

namespace Game {

/// What a friend button does to the relation with another player.
ENUM(FriendButtonType, int, Release = 0, Cancel = 1, Approve = 2, Deny = 3, SetFavorite = 4, RemoveFavorite = 5,
     Request = 6, Club = 7);

/// Carries out one friend button: asks first where it undoes something, calls the server and says how it went.
class FriendButtonExecutor {
 public:
  /// The relation that now holds with that player, or no value when nothing changed (or the game left for their club).
  /// A refusal is explained first: an approval or request already accepted means friends; a request that is gone, or
  /// a friendship that is gone, means none; any other refusal leaves the relation as the caller knew it.
  static Task<std::optional<FriendStatus>> ExecuteButtonAsync(std::int64_t id, FriendButtonType buttonType);
};

}  // namespace Game
