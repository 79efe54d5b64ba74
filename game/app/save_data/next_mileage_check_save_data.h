#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// Remembers enough to tell the player, once, that spending diamonds has raised next month's mileage rank.
class NextMileageCheckSaveData : public SaveData<NextMileageCheckSaveData> {
 public:
  /// Whether diamonds were spent since the last check.
  bool HasUseDiamondRecord() const { return _hasUseDiamondRecord; }
  void RecordUseDiamond();

  /// Whether `point` makes a higher rank than the last check did for the same update day.
  bool IsRankedup(const std::string& updateDay, int point) const;
  /// Notes a finished check.
  void Save(const std::string& updateDay, int point);
  using SaveData::Save;

  RECORD(NextMileageCheckSaveData, _updateDay, _point, _hasUseDiamondRecord);

 private:
  NullableString _updateDay;
  int _point = 0;
  bool _hasUseDiamondRecord = false;
};

}  // namespace Game
