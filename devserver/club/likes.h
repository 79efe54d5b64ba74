#pragma once

#include "devserver/frame/account.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/home_service.h"

namespace DevServer {

/// The likes that an account gave and got, newest last; both sides keep a row.
struct ClubLikes : RefCounted {
  Array<Ref<Like>> Likes;
  /// Received likes that the player has not looked at yet.
  int Unseen = 0;
  RECORD(ClubLikes, Likes, Unseen);

  /// Whether `me` may like that player's club now: once a game day, never one's own.
  static LikeAvailable AvailableTo(const Account& me, const Account& owner);
};

}  // namespace DevServer
