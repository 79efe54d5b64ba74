#pragma once

#include "game/app/settings/checkable_save_data.h"

namespace Game {

/// The towers that the player has seen.
class TowerSelectSaveData : public CheckableSaveData<TowerSelectSaveData> {
 public:
  RECORD(TowerSelectSaveData, _checkedIdsArray);

 private:
  Array<int> ValidIds() const override;
};

}  // namespace Game
