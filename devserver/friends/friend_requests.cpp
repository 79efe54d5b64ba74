// Friend requests and friendships. Both sides of a relation change together, and each call checks the relation as it
// stands, so a second press of the same button (or an answer replayed) is refused rather than counted twice.

#include "devserver/accounts/new_account.h"
#include "devserver/friends/friendships.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "game/masters/cards/exp_masters.h"
#include "shared/services/friend_service.h"

namespace DevServer {

namespace {

// Compares by the enum's order, so a status ranked above Friend counts as a friend too.
bool IsFriend(FriendStatus status) { return status >= FriendStatus::Friend; }
bool IsSent(FriendStatus status) { return status == FriendStatus::Sent; }
bool IsPending(FriendStatus status) { return status == FriendStatus::Pending; }

// A level with no row in the master gives 0, and as the callers test count < limit, such a player
// can gain no friend through a request.
int MaxFriendCount(const Account& account) {
  const auto level = UserExpMaster::GetOrDefault(account.User()->Profile->Level->Value);
  return level ? level->MaxFriendCount : 0;
}

FriendStatus StatusWith(const Account& me, std::int64_t otherId) {
  return me.Get<Friendships>()->Statuses.GetValueOrDefault(otherId);
}

/// Sets how `me` stands with `other` and how `other` stands with `me`; None on both ends the relation.
void Relate(Call& call, const Account& me, FriendStatus mine, const Account& other, FriendStatus theirs) {
  // Two passes, one for each record. For a new request, the first stores Sent under the other's id
  // in my record, and the second stores Pending under my id in theirs.
  for (const auto& [owner, target, status] :
       {std::tuple(me, other, mine), std::tuple(other, me, theirs)}) {
    const Ref<Friendships> friendships = owner.Get<Friendships>();
    // None is stored as no entry at all, and the date goes with it, so a later request between the
    // two gets a fresh date.
    if (status == FriendStatus::None) {
      friendships->Statuses.Remove(target.Id());
      friendships->Since.Remove(target.Id());
      continue;
    }
    // The date moves when the relation is new or its status rises, so setting the same status
    // again keeps the old one. The key is tested first, so the lookup after it finds an entry.
    if (!friendships->Statuses.ContainsKey(target.Id()) || friendships->Statuses[target.Id()] < status) {
      friendships->Since.Set(target.Id(), call.Now());
    }
    friendships->Statuses.Set(target.Id(), status);
  }
}

/// With a song, whether the other player owns it already (a gift of it would be wasted).
Ref<FriendProfile> EntryOf(const Account& me, const Account& other, int musicId = 0) {
  const auto entry = New<FriendProfile>();
  const Ref<Friendships> mine = me.Get<Friendships>();
  entry->Profile = PublicProfile(other);
  entry->Status = mine->Statuses.GetValueOrDefault(other.Id());
  entry->CreatedAt = mine->Since.GetValueOrDefault(other.Id());
  // Song 0 means that no song was asked about, and the answer is then false without a look at the
  // other's songs.
  entry->MusicOwned = musicId != 0 && other.User()->Musics().Contains(musicId);
  return entry;
}

// Goes through the accounts one by one and stops at the first match.
std::optional<Account> FindPlayer(Call& call, auto matches) {
  for (const Account& account : call.AllAccounts()) {
    if (matches(account)) return account;
  }
  return std::nullopt;
}

}  // namespace

HANDLE(IFriendService, GetFriendListAsync, int musicId) {
  const Account me = call.Me();
  auto entries = Array<Ref<FriendProfile>>::Empty();
  // Requests sent and pending are listed along with friends, told apart by the entry's status. An
  // id whose account can't be found is left out.
  for (const auto& [accountId, status] : me.Get<Friendships>()->Statuses) {
    if (const std::optional<Account> other = call.FindAccount(accountId)) entries.Add(EntryOf(me, *other, musicId));
  }
  return entries;
}

HANDLE(IFriendService, GetUserIdFromPlayerIdAsync, NullableString playerId) {
  const Account me = call.Me();
  const auto found = FindPlayer(call, [&](const Account& account) {
    // Players who search for their own id are told that nobody was found.
    return account != me && account.User()->Profile->PlayerId == playerId;
  });
  Require(found.has_value(), ApiStatusCode::PlayerDataNotFound);
  // Gives the same code as an unknown id, so the caller can't tell a hidden player from one who
  // doesn't exist.
  Require(!found->Get<ProfileConfigs>()->Hidden.Contains(ProfileAccessType::IdSearchAvailable),
          ApiStatusCode::PlayerDataNotFound);
  return found->Id();
}

HANDLE(IFriendService, SendFriendRequestAsync, std::int64_t targetUserIdx, bool isAccept) {
  const Account me = call.Me();
  const Account other = call.OtherPlayer(targetUserIdx);
  const FriendStatus now = StatusWith(me, other.Id());
  Require(!IsFriend(now), ApiStatusCode::FriendAlreadyAccepted);
  const Ref<Friendships> mine = me.Get<Friendships>();
  const Ref<Friendships> theirs = other.Get<Friendships>();
  if (isAccept || now == FriendStatus::Pending) {
    // Approving, or asking someone whose own request waits for the player: either way they become friends.
    Require(now == FriendStatus::Pending, ApiStatusCode::FriendRequestIsNotRegistered);
    // A friendship takes a place in both lists, so both need room. With a limit of 50, a player
    // with 49 friends passes and one with 50 is refused.
    Require(mine->CountOf(IsFriend) < MaxFriendCount(me), ApiStatusCode::MyFriendLimitExceed);
    Require(theirs->CountOf(IsFriend) < MaxFriendCount(other), ApiStatusCode::TargetFriendLimitExceed);
    Relate(call, me, FriendStatus::Friend, other, FriendStatus::Friend);
  } else {
    Require(now != FriendStatus::Sent, ApiStatusCode::FriendRequestAlreadySent);
    // This setting stops new requests; the branch above doesn't consult it, so a request already
    // waiting can still be approved.
    Require(!other.Get<ProfileConfigs>()->Hidden.Contains(ProfileAccessType::FriendRequestAvailable),
            ApiStatusCode::FriendRequestDenied);
    // A full friend list stops a player from asking at all, under the same code as too many open
    // requests. The target's friend limit is checked on approval instead.
    Require(mine->CountOf(IsSent) < FriendRequestLimit && mine->CountOf(IsFriend) < MaxFriendCount(me),
            ApiStatusCode::MyFriendRequestSentLimitExceed);
    Require(theirs->CountOf(IsPending) < FriendRequestLimit, ApiStatusCode::TargetFriendPendingLimitExceed);
    Relate(call, me, FriendStatus::Sent, other, FriendStatus::Pending);
  }
  // Read after Relate, so it carries the new status. No song is passed, so MusicOwned is false.
  return EntryOf(me, other);
}

HANDLE(IFriendService, CancelFriendRequestAsync, std::int64_t targetUserIdx) {
  const Account me = call.Me();
  const Account other = call.OtherPlayer(targetUserIdx);
  const FriendStatus now = StatusWith(me, other.Id());
  // A request that the other side has approved in the meantime is no longer the player's to withdraw.
  Require(!IsFriend(now), ApiStatusCode::FriendAlreadyAccepted);
  // Serves both ends of a request: the sender withdraws it, and the receiver turns it down.
  Require(IsSent(now) || IsPending(now), ApiStatusCode::FriendRequestIsNotRegistered);
  Relate(call, me, FriendStatus::None, other, FriendStatus::None);
}

HANDLE(IFriendService, DeleteFriendAsync, std::int64_t targetUserIdx) {
  const Account me = call.Me();
  const Account other = call.OtherPlayer(targetUserIdx);
  Require(IsFriend(StatusWith(me, other.Id())), ApiStatusCode::FriendNotFound);
  // Clears both records, along with a favorite mark that either side had set.
  Relate(call, me, FriendStatus::None, other, FriendStatus::None);
}

// Writes the status directly rather than through Relate, so the date of the friendship stays. The
// flag sets the mark rather than toggling it, so a repeated call changes nothing.
HANDLE(IFriendService, SetFavoriteAsync, std::int64_t targetUserIdx, bool isFavorite) {
  const Account me = call.Me();
  const Account other = call.OtherPlayer(targetUserIdx);
  Require(IsFriend(StatusWith(me, other.Id())), ApiStatusCode::FriendNotFound);
  // The mark is the player's own: the other side stays as it was.
  me.Get<Friendships>()->Statuses.Set(other.Id(), isFavorite ? FriendStatus::FavoriteFriend : FriendStatus::Friend);
}

ON_EVERY_ANSWER(CountFriendRequests) {
  // Counted afresh from the statuses, so no separate counter has to follow each change. Requests
  // that the player has sent are not in it.
  call.Response->Notifications.Set(NotificationType::FriendRequest, account.Get<Friendships>()->CountOf(IsPending));
}

CONTROL_COMMAND(FriendRequestFrom, "friend-request NICKNAME (that computer player asks the last one signed in)") {
  Require(arguments.Any());
  const Account me = call.LastSignedIn();
  const auto from = call.FindAccountByNickname(arguments[0]);
  // Presence is tested before the dereference, so an unknown nickname is refused here, as is the
  // player's own.
  Require(from.has_value() && *from != me);
  // Calls Relate directly, so the friend limits and the setting against requests don't apply.
  Relate(call, *from, FriendStatus::Sent, me, FriendStatus::Pending);
  return Format("{0} asks {1}", arguments[0], me.User()->Profile->Nickname);
}

CONTROL_COMMAND(FriendRequestTo, "friend-request-to NICKNAME (the last one signed in asks that computer player)") {
  Require(arguments.Any());
  const Account me = call.LastSignedIn();
  const auto to = call.FindAccountByNickname(arguments[0]);
  Require(to.has_value() && *to != me);
  // The mirror of the command above: here the player's record gets Sent and the computer player's
  // gets Pending.
  Relate(call, me, FriendStatus::Sent, *to, FriendStatus::Pending);
  return Format("{0} asks {1}", me.User()->Profile->Nickname, arguments[0]);
}

CONTROL_COMMAND(WithdrawFriendRequest,
                "friend-request-withdraw NICKNAME (the last one signed in's request to that player withdrawn, to ask "
                "again; a friendship is not ended)") {
  Require(arguments.Any());
  const Account me = call.LastSignedIn();
  const auto to = call.FindAccountByNickname(arguments[0]);
  Require(to.has_value() && *to != me);
  // A request that came from the other player reads as Pending here, so it is refused too and
  // stays in place.
  Require(IsSent(StatusWith(me, to->Id())), ApiStatusCode::FriendRequestIsNotRegistered);
  Relate(call, me, FriendStatus::None, *to, FriendStatus::None);
  return Format("{0} no longer asks {1}", me.User()->Profile->Nickname, arguments[0]);
}

CONTROL_COMMAND(ManyFriends, "friends COUNT (new players made friends of the last one signed in, for long lists)") {
  Require(arguments.Any());
  const Account me = call.LastSignedIn();
  // Text that doesn't start with a number makes stoi throw, and zero or less adds nobody.
  const int count = std::stoi(arguments[0]);
  for (int index = 0; index < count; ++index) {
    const Account other = CreateAccount(call);
    // Numbers start at 001 on each run, so a second run repeats the nicknames of the first.
    other.User()->Profile->Nickname = Format("フレンド{0:000}", index + 1);
    Relate(call, me, FriendStatus::Friend, other, FriendStatus::Friend);
  }
  // Includes the friends from before: a player with 4 who adds 10 reads 14.
  return Format("{0} friends", me.Get<Friendships>()->CountOf(IsFriend));
}

}  // namespace DevServer
