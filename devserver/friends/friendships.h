#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// How an account stands with other players. A player starts out as a friend of some of the computer accounts.
struct Friendships : RefCounted {
  /// By account id.
  Map<std::int64_t, FriendStatus> Statuses;
  RECORD(Friendships, Statuses);

  void OnCreate(const Account& account);
};

}  // namespace DevServer
