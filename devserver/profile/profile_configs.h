#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// What a player keeps from others.
struct ProfileConfigs : RefCounted {
  Array<ProfileAccessType> Hidden;
  RECORD(ProfileConfigs, Hidden);
};

/// The account's profile as others may see it.
Ref<UserProfile> PublicProfile(const Account& account);

}  // namespace DevServer
