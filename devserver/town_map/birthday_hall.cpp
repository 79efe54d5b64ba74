// The birthday halls' server half: the flowers that players have put up with their comments, and who has cleared
// each hall's tower. The computer players celebrate too, so that a hall is never empty.

#include "devserver/accounts/new_account.h"
#include "devserver/accounts/player_text.h"
#include "devserver/accounts/rewards.h"
#include "devserver/friends/friendships.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "devserver/town_map/birthday_flowers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/map/birthday_masters.h"
#include "shared/services/birthday_service.h"

namespace DevServer {

DEFINE_RECORD(FlowerComments);

namespace {

/// What the computer players write on the flowers they put up, one line each.
const Array<std::string> Wishes = {
    "おめでとう！今年もステージで会えるのを楽しみにしてます", "誕生日おめでとう🎂 いつも元気をありがとう",
    "ハッピーバースデー！新曲ずっと聴いてます", "素敵な一年になりますように💐"};

/// Who has cleared each tower, by tower id, in the order they cleared it.
struct BirthdayTowerClears : RefCounted {
  Map<int, Array<std::int64_t>> Players;
  RECORD(BirthdayTowerClears, Players);

  void Add(int towerId, std::int64_t accountId) {
    // The list is created at a tower's first clear. A repeated clear keeps its earlier place, so
    // adding 7, 9, 7 leaves 7, 9.
    Array<std::int64_t>& players = Players.GetOrAdd(towerId);
    if (!players.Contains(accountId)) players.Add(accountId);
  }
};

/// Set once the computer players have put up their flowers and climbed the halls' towers.
struct BirthdayGuests : RefCounted {
  bool Arrived = false;
  RECORD(BirthdayGuests, Arrived);
};

}  // namespace

DEFINE_RECORD(BirthdayTowerClears);
DEFINE_RECORD(BirthdayGuests);

namespace {

// Grants the flower only to an account that does not hold it yet, so calling this again just
// replaces the comment. Ownership lives in the inventory and the text in FlowerComments; both are
// keyed by flower id and have to be written together here.
void PutUpFlower(const Account& account, int flowerId, const std::string& comment) {
  if (!account.User()->Inventory->BirthdayFlowers.Contains(flowerId)) {
    Grant(account, RewardCategory::BirthdayFlower, flowerId);
  }
  account.Get<FlowerComments>()->Comments.Set(flowerId, comment);
}

/// The computer players, some of them the new player's friends, hold every public flower and have cleared every
/// hall's tower: the stronger ones first.
void InviteGuests(Call& call) {
  // The flag is held in a record common to all accounts, so the guests arrive once for the whole
  // server and not once per player.
  const Ref<BirthdayGuests> guests = call.Common<BirthdayGuests>();
  if (guests->Arrived) return;
  const Array<Account> computers = ComputerAccounts(call);
  // Leaves the flag unset while there are no computer players, so that a later call can still
  // invite them.
  if (computers.IsEmpty()) return;
  guests->Arrived = true;
  for (const auto& flower : MapBirthdayFlowerMaster::GetList()) {
    if (flower->FlowerType != MapBirthdayFlowerType::Public) continue;
    // Wish and player share the index, so at most as many players put up a flower as there are
    // wishes: with four wishes and six players, players 0 to 3 do, each with a different text.
    for (int index = 0; index < computers.Count() && index < Wishes.Count(); ++index) {
      PutUpFlower(computers[index], flower->Id, Wishes[index]);
    }
  }
  for (const auto& hall : MapBirthdayHallMaster::GetList()) {
    if (hall->TowerId == 0) continue;
    // Walks back over the last two players, and the order of adding is the order in which the
    // tower lists them. With five players index 4 goes in before 3; with a single one the bound is
    // max(0, -1) = 0, so only index 0 is added.
    for (int index = computers.Count() - 1; index >= std::max(0, computers.Count() - 2); --index) {
      call.Common<BirthdayTowerClears>()->Add(hall->TowerId, computers[index].Id());
    }
  }
}

bool OwnsFlower(const Account& account, int flowerId) {
  return account.User()->Inventory->BirthdayFlowers.Contains(flowerId);
}

}  // namespace

// Answers with the caller's own private flowers for one character. Halls are keyed by character
// id, and a hall that does not exist is refused with the same status as one outside its term.
HANDLE(IBirthdayService, GetBirthdayHallInfoAsync, int characterId) {
  const Account me = call.Me();
  const auto hall = MapBirthdayHallMaster::GetOrDefault(characterId);
  Require(hall && hall->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  const auto info = New<BirthdayHallInfo>();
  const auto comments = me.Get<FlowerComments>();
  for (const int flowerId : me.User()->Inventory->BirthdayFlowers) {
    const auto flower = MapBirthdayFlowerMaster::GetOrDefault(flowerId);
    // An owned id that the master does not list is passed over, and so are public flowers, which
    // GetPublicBirthdayFlowerInfoAsync reports.
    if (!flower || flower->FlowerType != MapBirthdayFlowerType::Private) continue;
    if (flower->Character()->CharacterId() != characterId) continue;
    const auto owned = info->OwnedPrivateFlowers.Add(New<PrivateBirthdayFlowerProfile>());
    owned->Id = flowerId;
    owned->Comment = comments->Comments.GetValueOrDefault(flowerId);
  }
  return info;
}

// Builds one entry for each pair of account and public flower held, so an account with two of the
// character's flowers appears twice. The guests are invited before the accounts are searched, so
// that their flowers are in the very first answer.
HANDLE(IBirthdayService, GetPublicBirthdayFlowerInfoAsync, int characterId) {
  const Account me = call.Me();
  Require(MapBirthdayHallMaster::ContainsKey(characterId), ApiStatusCode::DataError);
  InviteGuests(call);
  const auto publicFlowers = MapBirthdayFlowerMaster::Where([&](const auto& flower) {
    return flower->FlowerType == MapBirthdayFlowerType::Public && flower->Character()->CharacterId() == characterId;
  });
  const auto friendships = me.Get<Friendships>();
  auto entries = Array<Ref<PublicBirthdayFlowerProfile>>::Empty();
  for (const Account& account : call.AllAccounts()) {
    for (const auto& flower : publicFlowers) {
      if (!OwnsFlower(account, flower->Id)) continue;
      const auto entry = entries.Add(New<PublicBirthdayFlowerProfile>());
      entry->Profile = PublicProfile(account);
      entry->Comment = account.Get<FlowerComments>()->Comments.GetValueOrDefault(flower->Id);
      // Friendship is read from the caller's own list, and a status ranked above Friend counts as
      // well.
      entry->IsFriend = friendships->Statuses.GetValueOrDefault(account.Id()) >= FriendStatus::Friend;
    }
  }
  return entries;
}

HANDLE(IBirthdayService, GetBirthdayTowerInfoAsync, int towerId) {
  Require(TowerMaster::ContainsKey(towerId), ApiStatusCode::DataError);
  InviteGuests(call);
  auto users = Array<Ref<BirthdayTowerUserInfo>>::Empty();
  // Keeps the order of clearing. A tower that nobody has cleared gives an empty list, and an id
  // whose account is no longer found is left out.
  for (const std::int64_t id : call.Common<BirthdayTowerClears>()->Players.GetValueOrDefault(towerId)) {
    const std::optional<Account> account = call.FindAccount(id);
    if (!account) continue;
    users.Add(New<BirthdayTowerUserInfo>())->Profile = PublicProfile(*account);
  }
  return users;
}

// Only a flower that the player has put up carries the player's comment, and the comment is judged as at purchase.
HANDLE(IBirthdayService, EditBirthdayFlowerCommentAsync, int flowerId, NullableString comment) {
  const Account me = call.Me();
  Require(MapBirthdayFlowerMaster::ContainsKey(flowerId), ApiStatusCode::DataError);
  // An unknown flower is a data error, while a known one that the player lacks is an unmet
  // condition. All checks come before the write, so a refused comment leaves the old one in place.
  Require(OwnsFlower(me, flowerId), ApiStatusCode::ConditionNotSatisfied);
  RequireAcceptable(comment, CommonValueType::BirthdayFlowerCommentMaxLength);
  me.Get<FlowerComments>()->Comments.Set(flowerId, comment);
}

CONTROL_COMMAND(FlowerComment, "flower-comment NICKNAME FLOWER TEXT (that player puts up the flower with the text)") {
  Require(arguments.Count() >= 3);
  const auto account = call.FindAccountByNickname(arguments[0]);
  Require(account.has_value() && MapBirthdayFlowerMaster::ContainsKey(ParseInt(arguments[1])));
  // The guests come first because inviting them writes their wishes: if the named player is one of
  // them, a later invitation would overwrite the text given here.
  InviteGuests(call);
  // Everything after the flower id is the text, so the arguments Rin, 12, Happy, birthday give
  // "Happy birthday".
  PutUpFlower(*account, ParseInt(arguments[1]), Join(" ", arguments.Skip(2)));
  return Format("{0} put up flower {1}", arguments[0], arguments[1]);
}

CONTROL_COMMAND(ListFlowerComments, "flower-comments (the flowers of the last one signed in, with their comments)") {
  const Account me = call.LastSignedIn();
  Array<std::string> lines;
  // Walks the comment record and not the inventory, so a flower held without an entry there is not
  // listed.
  for (const auto& [flowerId, comment] : me.Get<FlowerComments>()->Comments) {
    lines.Add(Format("{0}: {1}", flowerId, std::string(comment)));
  }
  return Join("\n", lines);
}

CONTROL_COMMAND(TowerClear, "tower-clear NICKNAME TOWER (that player has cleared the tower)") {
  Require(arguments.Count() >= 2);
  const auto account = call.FindAccountByNickname(arguments[0]);
  Require(account.has_value() && TowerMaster::ContainsKey(ParseInt(arguments[1])));
  // Inviting first puts the guests ahead of this player in a tower's list; a guest named here who
  // has already cleared it keeps the earlier place.
  InviteGuests(call);
  call.Common<BirthdayTowerClears>()->Add(ParseInt(arguments[1]), account->Id());
  return Format("{0} cleared tower {1}", arguments[0], arguments[1]);
}

}  // namespace DevServer
