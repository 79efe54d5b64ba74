#pragma once

#include "game/live/solo_live_mode.h"

namespace Game {

/// A raid boss fought with the player's own deck: the boss stands on the stage before the deck, lends its club and
/// its bonus to the deck, and the play counts for its aggregation. A room fought against a boss plays by the same.
class RaidLiveMode : public SoloLiveMode {
 public:
  explicit RaidLiveMode(Ref<Game::RaidBossMaster> boss);

  const Ref<Game::RaidBossMaster>& RaidBossMaster() const { return _boss; }

  Ref<Shared::Club> Stage(const LiveStartInfo& info) const override;
  int EventAggregationId(const LiveStartInfo& info) const override;
  Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo& info) const override;
  DeckRules Deck(const LiveStartInfo& info) const override;
  LiveRules Rules(const LiveStartInfo& info) const override;
  void OnStageSet(const LiveStartInfo& info, const Array<Ref<Card>>& cards) const override;
  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override;
  /// A boss whose characters are boosted scores apart from the chart's record.
  ResultRules Results(const LiveStartInfo& info) const override;
  std::string BackButtonText(const LiveStartInfo& info) const override;

 private:
  Ref<Game::RaidBossMaster> _boss;
};

namespace LiveModes {

/// A fight against a raid boss.
Ref<LiveMode> Raid(Ref<RaidBossMaster> boss);

}  // namespace LiveModes

}  // namespace Game
