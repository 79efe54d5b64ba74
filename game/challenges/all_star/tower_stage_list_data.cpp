/*
 * Builds the floor list of a tower from its stage rows and the player's high scores, carrying one
 * status from floor to floor.
 */
#include "game/challenges/all_star/tower_stage_list_data.h"

#include "game/masters/challenges/tower_master.h"

namespace Game {

Array<Ref<TowerStageListData>> TowerStageListData::ForTower(const Ref<TowerMaster>& tower,
                                                            const Map<int, int>& highScores) {
  Array<Ref<TowerStageListData>> floors;
  auto running = TowerStageStatus::Cleared;
  for (const auto& stage : TowerStageMaster::Where([&](const auto& s) { return s->TowerPrimaryKey == tower->Id; })) {
    const int highScore = highScores.GetValueOrDefault(stage->Order);
    if (highScore < stage->TargetScore) {
      // Scores of 900, 100 and 0 against targets of 500 run Cleared, Available, Locked, so the
      // rows must come lowest floor first.
      running = running == TowerStageStatus::Cleared ? TowerStageStatus::Available : TowerStageStatus::Locked;
    }
    floors.Add(New<TowerStageListData>(stage, highScore, running));
  }
  floors.Reverse();
  return floors;
}

}  // namespace Game
