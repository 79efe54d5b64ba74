#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/inventory.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// A flower that the player has put up.
struct PrivateBirthdayFlowerProfile : RefCounted {
  int Id = 0;
  NullableString Comment;
  RECORD(PrivateBirthdayFlowerProfile, Id, Comment);
};

/// A flower that another player has put up.
struct PublicBirthdayFlowerProfile : RefCounted {
  Ref<UserProfile> Profile;
  NullableString Comment;
  bool IsFriend = false;
  RECORD(PublicBirthdayFlowerProfile, Profile, Comment, IsFriend);
};

/// The player's own part in a birthday hall.
struct BirthdayHallInfo : RefCounted {
  Array<Ref<PrivateBirthdayFlowerProfile>> OwnedPrivateFlowers;
  RECORD(BirthdayHallInfo, OwnedPrivateFlowers);
};

/// A player who has cleared a birthday tower.
struct BirthdayTowerUserInfo : RefCounted {
  Ref<UserProfile> Profile;
  RECORD(BirthdayTowerUserInfo, Profile);
};

/// A character's birthday hall, with its flowers and its tower.
struct IBirthdayService : Service<IBirthdayService> {
  OPERATION(GetBirthdayHallInfoAsync, Ref<BirthdayHallInfo>(int characterId));
  OPERATION(GetPublicBirthdayFlowerInfoAsync, Array<Ref<PublicBirthdayFlowerProfile>>(int characterId));
  OPERATION(GetBirthdayTowerInfoAsync, Array<Ref<BirthdayTowerUserInfo>>(int towerId));
  MARKED_OPERATION(UseRequestToken, PurchaseBirthdayFlowerAsync, Ref<Inventory>(int flowerId, NullableString comment));
  OPERATION(EditBirthdayFlowerCommentAsync, void(int flowerId, NullableString comment));
};

}  // namespace Shared
