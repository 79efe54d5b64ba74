#include "devserver/profile/profile_configs.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/friend_service.h"
#include "shared/services/user_service.h"

namespace DevServer {

DEFINE_RECORD(ProfileConfigs);

Ref<UserProfile> PublicProfile(const Account& account) {
  const auto& hidden = account.Get<ProfileConfigs>()->Hidden;
  const auto profile = Clone(account.User()->Profile);
  if (hidden.Contains(ProfileAccessType::PlayerId)) profile->PlayerId = {};
  if (hidden.Contains(ProfileAccessType::HighscoreRating)) profile->HighScoreRating.reset();
  return profile;
}

HANDLE(IUserService, GetProfileConfigsAsync) { return call.Me().Get<ProfileConfigs>()->Hidden; }

HANDLE(IFriendService, GetUserDetailProfileAsync, std::int64_t userId) {
  const Account me = call.Me();
  const auto owner = call.FindAccount(userId);
  Require(owner.has_value());
  const auto detail = owner->User()->ToUserDetailProfile();
  detail->ProfileDisables = owner->Get<ProfileConfigs>()->Hidden;
  if (*owner != me) detail->Profile = PublicProfile(*owner);
  return detail;
}

}  // namespace DevServer
