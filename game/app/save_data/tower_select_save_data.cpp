/*
 * Supplies the ids of towers whose term is valid; the base class finds unseen ones among them and
 * forgets checked ids outside them.
 */
#include "game/app/save_data/tower_select_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/tower_master.h"

namespace Game {

DEFINE_RECORD_AS(TowerSelectSaveData, "TowerSelectSaveData");

Array<int> TowerSelectSaveData::ValidIds() const {
  return TowerMaster::Where([](const auto& tower) { return tower->IsValidTerm(); }).Select([](const auto& tower) {
    return tower->Id;
  });
}

}  // namespace Game
