#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "game/masters/fwd.h"

namespace Game {

ENUM(TowerStageStatus, int, Cleared, Available, Locked);

/// A floor of a tower and how the player stands with it.
struct TowerStageListData : RefCounted {
  TowerStageListData(Ref<TowerStageMaster> master, int highScore, TowerStageStatus status)
      : Master(std::move(master)), HighScore(highScore), Status(status) {}

  Ref<TowerStageMaster> Master;
  int HighScore;
  TowerStageStatus Status;
};

}  // namespace Game
