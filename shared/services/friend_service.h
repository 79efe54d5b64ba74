#pragma once

#include "engine/rpc/service.h"
#include "shared/enums/user_enums.h"
#include "shared/objects/user_detail_profile.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// Friends, friend requests and other players' profiles.
struct IFriendService : Service<IFriendService> {
  /// Given a song, each profile also tells whether that friend owns it.
  OPERATION(GetFriendListAsync, Array<Ref<FriendProfile>>(int musicId));
  OPERATION(GetUserIdFromPlayerIdAsync, std::int64_t(NullableString playerId));
  OPERATION(GetUserDetailProfileAsync, Ref<UserDetailProfile>(std::int64_t targetUserIdx));
  OPERATION(IsDisabledProfileAccessAsync, bool(std::int64_t userIdx, ProfileAccessType type));
  OPERATION(SendFriendRequestAsync, Ref<FriendProfile>(std::int64_t targetUserIdx, bool isAccept));
  /// Withdraws a sent request or declines a received one.
  OPERATION(CancelFriendRequestAsync, void(std::int64_t targetUserIdx));
  OPERATION(DeleteFriendAsync, void(std::int64_t targetUserIdx));
  OPERATION(SetFavoriteAsync, void(std::int64_t targetUserIdx, bool isFavorite));
};

}  // namespace Shared
