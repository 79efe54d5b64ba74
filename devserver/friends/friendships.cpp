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

namespace {

/// The friends who show in the player's score ranking of a chart, with their best results on it.
Array<Ref<UserClearInfo>> FriendsScores(Call& call, const Account& me, int chartId) {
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

int PointOf(const Ref<ClearInfo>& info, ScoreViewType type) { return info ? info->GetScore(type) : 0; }

}  // namespace

HANDLE(ILiveService, GetFriendScoreAsync, int chartId) { return FriendsScores(call, call.Me(), chartId); }

/// The player's place among those friends and the player, as the game's own friends' ranking counts it: one more than
/// the friends ahead, so that a tie shares its place.
HANDLE(ILiveService, GetScoreRankingInFriendAsync, int chartId, bool isTechnical) {
  const Account me = call.Me();
  const ScoreViewType type = isTechnical ? ScoreViewType::TechnicalScore : ScoreViewType::Score;
  const int own = PointOf(me.User()->ChartClearInfos.GetValueOrDefault(chartId), type);
  return 1 + FriendsScores(call, me, chartId).Count([&](const Ref<UserClearInfo>& entry) {
    return PointOf(entry->ClearInfo, type) > own;
  });
}

}  // namespace DevServer
