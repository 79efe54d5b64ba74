#pragma once

#include <atomic>

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/services/live_finish.h"
#include "shared/streaming_hub/sync_hub.h"

namespace Shared {

/// The player's state on one championship set list.
struct ChampionshipSetlistStatus : RefCounted {
  int Id = 0;
  int TodayPlayCount = 0;
  int HighScore = 0;
  Array<int> EvaluationCounts;  // By `Evaluation`; absent before the first play.
  RECORD(ChampionshipSetlistStatus, Id, TodayPlayCount, HighScore, EvaluationCounts);

  Ref<Game::ChampionshipSetlistMaster> Master() const;
  /// Plays left today; may be negative.
  int RemainingCount() const;

 private:
  mutable Ref<Game::ChampionshipSetlistMaster> _master;
};

/// A group of players whose lives start together.
struct SyncServerInfo : RefCounted, ISyncHubReceiver {
  NullableString RoomServerUrl;
  NullableString GroupName;
  int TargetCount = 0;
  RECORD(SyncServerInfo, RoomServerUrl, GroupName, TargetCount);

  /// The longest wait for a group, in seconds of the frame clock: the server fills a group well before it.
  static constexpr double WaitLimit = 90;

  /// Joins the group at `RoomServerUrl` and waits until it has at least `TargetCount` members. Fails when the
  /// connection is lost first or the group is not complete within `limit`.
  Task<> WaitAsync();
  Task<> WaitAsync(Ref<RpcChannel> channel, double limit = WaitLimit);

  /// May come from the connection's own thread.
  void OnJoin(int count) override { _count.store(count); }
  /// The members of the group that the hub last told of; 0 before it has.
  int Count() const { return _count.load(); }

 private:
  std::atomic<int> _count = 0;
};

/// Championships, their leagues and their lives.
struct IChampionshipService : Service<IChampionshipService> {
  /// The player's league (0 before choosing) and score.
  OPERATION(GetStatusAsync, std::pair<int, int>(int championshipId));
  OPERATION(SelectLeagueAsync, void(int leagueId));
  OPERATION(GetEntryTokenAsync, NullableString(int championshipId));
  OPERATION(GetSetlistStatusesAsync, Array<Ref<ChampionshipSetlistStatus>>(int leagueId));
  /// The play index, and the group to wait for if there is one.
  MARKED_OPERATION(UseRequestToken, StartAsync, std::pair<std::int64_t, Ref<SyncServerInfo>>(int setlistId));
  MARKED_OPERATION(UseRequestToken, FinishAsync, void(Ref<LiveFinishRequest> request));
  /// Scores with their dates, by league id.
  OPERATION(GetRankingAsync, Map<int, Array<std::pair<int, DateTime>>>(int championshipId));
};

}  // namespace Shared
