#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The songs that the player plays in front of their music video.
struct MovieModeSaveData : SaveData<MovieModeSaveData> {
  Set<int> OnMusicIds;
  RECORD(MovieModeSaveData, OnMusicIds);

  /// Loaded on first use.
  static Ref<MovieModeSaveData> Instance();
  static void DeleteCache();
};

}  // namespace Game
