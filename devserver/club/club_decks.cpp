// The club on show, the club decks and formations, and likes. A deck holds only items that its owner has, each on a
// spot that takes it; a visitor sees the deck on show with the owner's items as they are now.

#include "devserver/accounts/player_text.h"
#include "devserver/club/likes.h"
#include "devserver/club/medleys.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/common/common_value_master.h"
#include "shared/services/club_service.h"
#include "shared/services/dj_booth_service.h"

namespace DevServer {

DEFINE_RECORD(ClubLikes);

namespace {

Ref<ClubDeck> OwnDeck(const Account& me, int deckId) {
  const auto deck = me.User()->ClubDecks.GetValueOrDefault(deckId);
  Require(deck != nullptr, ApiStatusCode::DataError);
  return deck;
}

/// The stage that visitors see: the deck on show, or the first one if that is gone, with the owner's items.
Ref<Club> ClubOnShow(const UserResponse& user) {
  const auto club = New<Club>();
  club->FormationId = user.ClubFormationId;
  club->Items = Map<int, Ref<ClubItem>>::Empty();
  auto deck = user.ClubDecks.GetValueOrDefault(user.ClubVisualDeckId);
  if (!deck && !user.ClubDecks.IsEmpty()) deck = user.ClubDecks.Values().First();
  if (!deck) return club;
  for (const auto& [spotId, itemId] : deck->ItemIds) {
    if (const auto item = user.ClubItems().GetValueOrDefault(itemId)) club->Items.Add(spotId, item);
  }
  return club;
}

}  // namespace

LikeAvailable ClubLikes::AvailableTo(const Account& me, const Account& owner) {
  if (me == owner) return LikeAvailable::None;
  const DateTime dayStart = me.CurrentCall().Today().AddHours(GetValue(CommonValueType::GameLogicHours));
  const bool likedToday = me.Get<ClubLikes>()->Likes.Any([&](const Ref<Like>& like) {
    return !like->Received && like->TargetUser->Id == owner.Id() && like->CreatedDateTime >= dayStart;
  });
  return likedToday ? LikeAvailable::IsAlreadyLike : LikeAvailable::Available;
}

HANDLE(IDJBoothService, GetUserClubAsync, std::int64_t targetUserIdx) {
  const Account me = call.Me();
  const Account owner = call.Player(targetUserIdx);
  const Ref<UserResponse> user = owner.User();
  const auto answer = New<UserClubResponse>();
  answer->Profile = owner == me ? user->Profile : PublicProfile(owner);
  answer->MainDeck = user->MainDeck();
  answer->Club = ClubOnShow(*user);
  answer->LikeAvailable = ClubLikes::AvailableTo(me, owner);
  // A visitor sees the medleys that are open; the owner sees them all, to edit them.
  answer->Medleys = owner.Get<Medleys>()->Setlists.Where(
      [&](const Ref<DJBoothMedley>& medley) { return owner == me || medley->IsActive; });
  return answer;
}

HANDLE(IDJBoothService, GetRandomUserIdAsync) {
  const Account me = call.Me();
  const auto others = call.AllAccounts().Where([&](const Account& account) { return account != me; });
  Require(others.Any(), ApiStatusCode::PlayerDataNotFound);
  // The same player for a whole game day, so that a second tap visits again rather than someone new.
  return others[static_cast<int>((me.Id() + call.Today().Day()) % others.Count())].Id();
}

HANDLE(IClubService, SetVisualDeckIdAsync, int deckId) {
  const Account me = call.Me();
  OwnDeck(me, deckId);
  me.User()->ClubVisualDeckId = deckId;
}

/// The club deck whose items' effects act on the player's lives; it must be one of the player's own.
struct ClubEffectDeck : RefCounted {
  int DeckId = 0;
  RECORD(ClubEffectDeck, DeckId);
};
DEFINE_RECORD(ClubEffectDeck);

HANDLE(IClubService, SetEffectDeckIdAsync, int deckId) {
  const Account me = call.Me();
  OwnDeck(me, deckId);
  me.Get<ClubEffectDeck>()->DeckId = deckId;
}

HANDLE(IClubService, ModifyDeckContentAsync, Ref<ClubDeck> deck) {
  Require(deck != nullptr);
  const Account me = call.Me();
  const Ref<ClubDeck> own = OwnDeck(me, deck->DeckId);
  RequireAcceptable(deck->Name, CommonValueType::ClubDeckNameMaxLength);
  for (const auto& [spotId, itemId] : deck->ItemIds) {
    const auto spot = ClubItemSpotMaster::GetOrDefault(spotId);
    const auto item = ClubItemMaster::GetOrDefault(itemId);
    Require(spot && item && spot->CanSet(item->Spot()), ApiStatusCode::DataError);
    Require(me.User()->ClubItems().ContainsKey(itemId), ApiStatusCode::DataError);
  }
  own->Name = deck->Name;
  own->ItemIds = deck->ItemIds;
  // The customise scene's first save is the tutorial's next step; the client keeps it only on the device.
  TutorialPhase& phase = me.User()->TutorialPhase;
  if (phase == TutorialPhase::StartClub) phase = TutorialPhase::FinishCustomize;
}

HANDLE(IClubService, ModifyFormationAsync, int formationId) {
  Require(formationId >= 0 && formationId < Club::MaxFormationCount, ApiStatusCode::DataError);
  call.Me().User()->ClubFormationId = formationId;
}

namespace {

void GiveLike(const Account& me, const Account& owner) {
  Require(ClubLikes::AvailableTo(me, owner) == LikeAvailable::Available, ApiStatusCode::LimitExceed);
  const auto row = [&](const Account& other, bool received) {
    const auto like = New<Like>();
    like->TargetUser = PublicProfile(other);
    like->Received = received;
    like->CreatedDateTime = me.CurrentCall().Now();
    return like;
  };
  me.Get<ClubLikes>()->Likes.Add(row(owner, false));
  const auto theirs = owner.Get<ClubLikes>();
  theirs->Likes.Add(row(me, true));
  ++theirs->Unseen;
}

}  // namespace

HANDLE(IHomeService, SendLikeAsync, std::int64_t targetUserId) { GiveLike(call.Me(), call.OtherPlayer(targetUserId)); }

CONTROL_COMMAND(LikeFrom, "like-from NICKNAME (that player likes the club of the last one signed in, as the game "
                          "would let him)") {
  Require(arguments.Any());
  const Account owner = call.LastSignedIn();
  for (const Account& account : call.AllAccounts()) {
    if (account.User()->Profile->Nickname != arguments[0]) continue;
    GiveLike(account, owner);
    return Format("{0} likes", owner.Get<ClubLikes>()->Unseen);
  }
  Require(false, ApiStatusCode::PlayerDataNotFound);
  return {};
}

ON_EVERY_ANSWER(CountUnseenLikes) {
  call.Response->Notifications.Set(NotificationType::Like, account.Get<ClubLikes>()->Unseen);
}

}  // namespace DevServer
