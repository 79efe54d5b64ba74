#pragma once

#include "game/live/show/stage/stage_opponent.h"
#include "game/masters/fwd.h"

namespace Game {

class LiveCharacterManager;

/// The enemy of a growth battle as the opponent on the stage, in the look that the board gave it for the run. Its
/// look stays whatever the score.
class GrowthEnemyCharacter : public StageOpponent {
  COMPONENT(GrowthEnemyCharacter, StageOpponent);

 public:
  /// Brings the battle's enemy on and waits until it has taken its place. The event's own enemies are the support
  /// figure, a step back; a collaboration's comes forward.
  static Task<> BeginGrowthVSAsync(Ref<LiveCharacterManager> stage, Ref<GrowthBattleEnemyMaster> enemy, int pictureId);

  /// Walks on in its look before it is beaten. `pictureId` is the look chosen for the run (0 for its own).
  Task<> ShowAsync(Ref<GrowthBattleEnemyMaster> enemy, int pictureId);
};

}  // namespace Game
