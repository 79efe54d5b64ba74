#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The deck that was last shown before a live.
class LiveDeckSelectSaveData : public SaveData<LiveDeckSelectSaveData> {
 public:
  int DeckId = 1;
  RECORD(LiveDeckSelectSaveData, DeckId);
};

}  // namespace Game
