#include "devserver/friends/friendships.h"

#include "devserver/accounts/new_account.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/live_service.h"

namespace DevServer {

DEFINE_RECORD(Friendships);

LiveFriendStatus LiveFriendStatusWith(const Account& me, const Account& other) {
  return {.Status = me.Get<Friendships>()->Statuses.GetValueOrDefault(other.Id()),
          .Available = !other.Get<ProfileConfigs>()->Hidden.Contains(ProfileAccessType::FriendRequestAvailable)};
}

void Friendships::OnCreate(const Account& account) {
  constexpr int FirstFriendCount = 4;
  Call& call = account.CurrentCall();
  const Array<Account> computers = ComputerAccounts(call);
  if (computers.Contains(account)) return;
  const auto relate = [&](const Account& computer, FriendStatus mine, FriendStatus theirs) {
    Statuses.Set(computer.Id(), mine);
    Since.Set(computer.Id(), call.Now());
    const Ref<Friendships> other = computer.Get<Friendships>();
    other->Statuses.Set(account.Id(), theirs);
    other->Since.Set(account.Id(), call.Now());
  };
  for (const Account& computer : computers.Skip(1).Take(FirstFriendCount)) {
    relate(computer, Statuses.IsEmpty() ? FriendStatus::FavoriteFriend : FriendStatus::Friend, FriendStatus::Friend);
  }
  if (computers.Any()) relate(computers.First(), FriendStatus::Pending, FriendStatus::Sent);
}

int Friendships::CountOf(bool (*matches)(FriendStatus)) const { return Statuses.Values().Count(matches); }

HANDLE(ILiveService, GetFriendScoreAsync, int chartId) {
  const Account me = call.Me();
  Require(ChartMaster::ContainsKey(chartId));
  auto entries = Array<Ref<UserClearInfo>>::Empty();
  for (const auto& [accountId, status] : me.Get<Friendships>()->Statuses) {
    const std::optional<Account> other = call.FindAccount(accountId);
    if (!other || status < FriendStatus::Friend) continue;
    // A friend who keeps out of friends' score rankings is not in them, and the others show what they let others see.
    if (other->Get<ProfileConfigs>()->Hidden.Contains(ProfileAccessType::FriendRanking)) continue;
    const Ref<UserClearInfo> entry = entries.Add(New<UserClearInfo>());
    entry->Profile = PublicProfile(*other);
    entry->ClearInfo = other->User()->ChartClearInfos.GetValueOrDefault(chartId);
    entry->Status = status;
  }
  return entries;
}

}  // namespace DevServer
