#pragma once

#include "game/app/network/unread_call.h"
#include "game/live/solo_live_mode.h"

namespace Shared {
struct ChampionshipSetlistStatus;
struct SyncServerInfo;
}  // namespace Shared

namespace Game {

/// A set list of the championship, judged by its technical score alone: no life to lose and no skills. Its start
/// counts the play and may answer a group of players, which the live waits for before it plays.
class ChampionshipLiveMode : public SoloLiveMode {
 public:
  explicit ChampionshipLiveMode(Ref<ChampionshipSetlistStatus> championshipInfo);

  /// The set list played, with the player's standing in it.
  const Ref<ChampionshipSetlistStatus>& ChampionshipInfo() const { return _championshipInfo; }
  /// The group that the live waits for, as its start answered it; none for a play alone.
  const Ref<SyncServerInfo>& Group() const { return _group; }

  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const override;
  LiveRules Rules(const LiveStartInfo& info) const override;
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override;
  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override;
  std::optional<PackedCall> FinishCall(const LiveStartInfo& info, const Ref<LiveFinishRequest>& request) const override;
  std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const override;
  ResultRules Results(const LiveStartInfo& info) const override;
  int BestTechnicalScore(const LiveStartInfo& info) const override;

 private:
  Ref<ChampionshipSetlistStatus> _championshipInfo;
  /// Each live holds a mode of its own, whose start answers this.
  mutable Ref<SyncServerInfo> _group;
  /// A start whose answer was not read, for the same start tapped again.
  mutable UnreadCall _unreadStart;
  /// The start whose answer was read, with its token, for a finish refused under a play id spoilt on the way.
  mutable UnreadCall _answeredStart;
};

}  // namespace Game

namespace Game::LiveModes {

/// A play of the championship's set list `championshipInfo`.
Ref<LiveMode> Championship(Ref<ChampionshipSetlistStatus> championshipInfo);

}  // namespace Game::LiveModes
