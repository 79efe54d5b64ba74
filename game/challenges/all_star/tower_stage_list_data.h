#pragma once

#include "engine/core/array.h"
#include "engine/core/enum.h"
#include "engine/core/map.h"
#include "engine/core/ref.h"
#include "game/masters/fwd.h"

namespace Game {

ENUM(TowerStageStatus, int, Cleared, Available, Locked);

/// A floor of a tower and how the player stands with it.
struct TowerStageListData : RefCounted {
  TowerStageListData(Ref<TowerStageMaster> master, int highScore, TowerStageStatus status)
      : Master(std::move(master)), HighScore(highScore), Status(status) {}

  /// The tower's floors, highest first. They are climbed in order: a floor is cleared once its high score (by floor
  /// order) reaches its target, the first one not cleared is open and those above it are locked.
  static Array<Ref<TowerStageListData>> ForTower(const Ref<TowerMaster>& tower, const Map<int, int>& highScores);

  Ref<TowerStageMaster> Master;
  int HighScore;
  TowerStageStatus Status;
};

}  // namespace Game
