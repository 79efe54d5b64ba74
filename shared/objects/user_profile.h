#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/card.h"
#include "shared/objects/level.h"

namespace Shared {

/// `Sent` is our request to them, `Pending` is theirs to us.
ENUM(FriendStatus, int, None, Sent, Pending, Friend, FavoriteFriend);

/// What everyone can see of a player.
struct UserProfile : RefCounted {
  std::int64_t Id = 0;
  NullableString PlayerId;  // The id shown to players; absent when hidden.
  NullableString Nickname;
  Ref<Shared::Level> Level;
  Array<int> Honors;
  NullableString Comment;
  Ref<Card> ProfileCard;
  std::optional<int> HighScoreRating;  // None when hidden.
  DateTime LastLoginAt;
  RECORD(UserProfile, Id, PlayerId, Nickname, Level, Honors, Comment, ProfileCard, HighScoreRating, LastLoginAt);
};

/// A friend, or a friend request in either direction.
struct FriendProfile : RefCounted {
  Ref<UserProfile> Profile;
  DateTime CreatedAt;
  FriendStatus Status{};
  bool MusicOwned = false;  // Of the song that the list was asked for.
  bool IsMusicFavorite = false;
  RECORD(FriendProfile, Profile, CreatedAt, Status, MusicOwned, IsMusicFavorite);
};

}  // namespace Shared
