/*
 * Stores which parts of a profile a player hides, and builds what others get to see of it. Both
 * PublicProfile and GetUserDetailProfileAsync go by the same stored list, so a change to it takes
 * effect on the next request. Players who ask for their own details get them whole.
 */
#include "devserver/profile/profile_configs.h"

#include "devserver/frame/handlers.h"
#include "devserver/friends/friendships.h"
#include "devserver/shop/music_wishes.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/friend_service.h"
#include "shared/services/user_service.h"

namespace DevServer {

DEFINE_RECORD(ProfileConfigs);

Ref<UserProfile> PublicProfile(const Account& account) {
  const auto& hidden = account.Get<ProfileConfigs>()->Hidden;
  // Fields are blanked on a copy, as doing so on the account's own profile would erase the owner's
  // data.
  const auto profile = Clone(account.User()->Profile);
  if (hidden.Contains(ProfileAccessType::PlayerId)) profile->PlayerId = {};
  if (hidden.Contains(ProfileAccessType::HighscoreRating)) profile->HighScoreRating.reset();
  return profile;
}

HANDLE(IUserService, GetProfileConfigsAsync) { return call.Me().Get<ProfileConfigs>()->Hidden; }

HANDLE(IUserService, SetProfileConfigsAsync, Array<ProfileAccessType> disabledTypes) {
  // One undefined value refuses the whole list, and the stored one stays.
  Require(disabledTypes.All([](ProfileAccessType type) { return IsDefined(type); }), ApiStatusCode::DataError);
  // Without repeats and in a fixed order, the same choice is stored the same way however it was
  // sent.
  call.Me().Get<ProfileConfigs>()->Hidden = disabledTypes.Distinct().Order();
}

/// What others see: what the owner keeps private is not sent at all, only marked.
HANDLE(IFriendService, GetUserDetailProfileAsync, std::int64_t userId) {
  const Account me = call.Me();
  const Account owner = call.Player(userId);
  const auto detail = owner.User()->ToUserDetailProfile();
  const auto& hidden = owner.Get<ProfileConfigs>()->Hidden;
  detail->ProfileDisables = hidden;
  detail->MusicWishlists = owner.Get<MusicWishes>()->MusicIds;
  // The owner's answer ends here, with the marks but nothing removed. Whatever must be kept from
  // others belongs below this line.
  if (owner == me) return detail;
  detail->Profile = PublicProfile(owner);
  detail->FriendStatus = me.Get<Friendships>()->Statuses.GetValueOrDefault(owner.Id());
  if (hidden.Contains(ProfileAccessType::MainUnitPower)) {
    detail->MainDeck = New<Deck>();
    detail->MainDeck->DeckId = owner.User()->MainDeckId;
    // The deck keeps its id and its number of cards, but each card id becomes 0.
    detail->MainDeck->CardIds = Array<int>::Repeat(0, owner.User()->MainDeck()->CardIds.Count());
    // The profile card still shows.
    detail->Cards = Map<int, Ref<Card>>::Empty();
  }
  if (hidden.Contains(ProfileAccessType::ClearMusicCount) && hidden.Contains(ProfileAccessType::FullComboMusicCount))
    detail->ChartClearInfos = Map<int, Ref<ClearInfo>>::Empty();
  return detail;
}

}  // namespace DevServer
