#pragma once

#include "engine/core/date_time.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// For each daily box, how many days were left when the player was last warned of its end.
class DailyBoxExpirationSaveData : public SaveData<DailyBoxExpirationSaveData> {
 public:
  static constexpr int DailyBoxFirstAlertLeftDay = 5;

  /// The days left, rounded up, when a warning is due: once for each of the last days, and once after the end.
  std::optional<int> DueAlertDay(int purchaseItemId, DateTime expireAt) const;
  /// These two also save.
  void MarkAsRead(int purchaseItemId, int leftDay);
  void RemoveOld(int purchaseItemId);

  void OnBeforeSerialize();
  void OnAfterDeserialize();

  Map<int, int> ExpirationIds;
  RECORD(DailyBoxExpirationSaveData, _ids, _alertedDays);

 private:
  Array<int> _ids;
  Array<int> _alertedDays;
};

}  // namespace Game
