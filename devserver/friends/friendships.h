#pragma once

#include "devserver/frame/account.h"
#include "shared/services/live_result.h"

namespace DevServer {

/// How an account stands with other players, both sides kept alike: a request is Sent on one side and Pending on the
/// other, a friendship is Friend (or FavoriteFriend, each side's own mark) on both. A new player starts out as a friend
/// of some of the computer accounts, with a request from another waiting.
struct Friendships : RefCounted {
  /// By account id.
  Map<std::int64_t, FriendStatus> Statuses;
  /// When each relation or request was registered, by account id.
  Map<std::int64_t, DateTime> Since;
  RECORD(Friendships, Statuses, Since);

  void OnCreate(const Account& account);

  int CountOf(bool (*matches)(FriendStatus)) const;
};

/// How `me` stands with `other`, for a button that asks them to be friends: it may be pressed unless they take no
/// requests.
LiveFriendStatus LiveFriendStatusWith(const Account& me, const Account& other);

/// Open requests that a player may have sent, and that may wait for one.
constexpr int FriendRequestLimit = 50;

}  // namespace DevServer
