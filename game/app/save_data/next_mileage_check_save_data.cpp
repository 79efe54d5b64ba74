/*
 * Compares mileage ranks between checks. Ask IsRankedup before calling the two-argument Save,
 * which overwrites the point that it compares with.
 */
#include "game/app/save_data/next_mileage_check_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/items/mileage_master.h"

namespace Game {

DEFINE_RECORD_AS(NextMileageCheckSaveData, "NextMileageCheckSaveData");

void NextMileageCheckSaveData::RecordUseDiamond() {
  _hasUseDiamondRecord = true;
  Save();
}

bool NextMileageCheckSaveData::IsRankedup(const std::string& updateDay, int point) const {
  // Before the first check, or once the update day has changed, there is nothing to compare with.
  if (_updateDay.IsAbsent() || _updateDay != updateDay) return false;
  return MileageMaster::Get(_point)->Rank < MileageMaster::Get(point)->Rank;
}

void NextMileageCheckSaveData::Save(const std::string& updateDay, int point) {
  _hasUseDiamondRecord = false;
  _updateDay = updateDay;
  _point = point;
  Save();
}

}  // namespace Game
