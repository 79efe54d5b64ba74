#pragma once

#include "game/live/show/stage/stage_opponent.h"
#include "game/masters/fwd.h"

namespace Game {

class LiveCharacterManager;

/// A raid boss as the opponent on the stage, with a picture for every score rank: it shows the lowest's, and takes on
/// each higher rank's as the score reaches it.
class RaidBossCharacter : public StageOpponent {
  COMPONENT(RaidBossCharacter, StageOpponent);

 public:
  /// Brings the boss onto the stage and waits until it has taken its place. A boss whose life grows is the support
  /// figure, a step back; the others come forward.
  static Task<> BeginRaidAsync(Ref<LiveCharacterManager> stage, Ref<RaidBossMaster> boss);

  /// Loads the picture of every rank and walks on with the lowest's.
  Task<> ShowAsync(Ref<RaidBossMaster> boss);
  /// Takes on the rank's picture when it has one; any rank above the lowest plays the change.
  void OnScoreRankChanged(ScoreRank rank) override;

  /// By score rank.
  const Array<Ref<Sprite>>& Sprites() const { return _sprites; }

 private:
  Array<Ref<Sprite>> _sprites;
};

}  // namespace Game
