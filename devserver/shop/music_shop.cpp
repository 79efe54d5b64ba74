#include "devserver/frame/handlers.h"
#include "devserver/shop/music_wishes.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "shared/consts/consts.h"
#include "shared/services/music_service.h"

// The music shop's wish lists: the songs that a player hopes to be given, which friends see in that player's shop.

namespace DevServer {

DEFINE_RECORD(MusicWishes);

namespace {

Array<int>& WishesOf(const Account& account) { return account.Get<MusicWishes>()->MusicIds; }

}  // namespace

HANDLE(IMusicService, GetMusicOwnedInfoAsync, std::int64_t userId) {
  call.Me();
  const auto account = call.FindAccount(userId);
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  const auto answer = New<MusicOwnedResponse>();
  answer->MusicIds = account->User()->Musics().Items();
  answer->Wishlists = WishesOf(*account);
  return answer;
}

HANDLE(IMusicService, GetMyMusicWishListAsync) { return WishesOf(call.Me()); }

HANDLE(IMusicService, SetMusicWishlistAsync, int musicId, bool status) {
  const Account me = call.Me();
  auto& wishes = WishesOf(me);
  if (!status) {
    wishes.Remove(musicId);
    return;
  }
  // Only a song that a friend could give.
  const auto music = MusicMaster::GetOrDefault(musicId);
  Require(music && music->IsValidTerm(call.Now()) && !music->IsHidden && MusicRules::CanPresent(music->Category));
  if (wishes.Contains(musicId)) return;
  Require(wishes.Count() < MusicShopConsts::MaxWishlistCount, ApiStatusCode::LimitExceed);
  wishes.Add(musicId);
}

CONTROL_COMMAND(Wishes, "wishes") {
  return Join(",", WishesOf(call.LastSignedIn()).Select([](int id) { return ToString(id); }));
}

}  // namespace DevServer
