#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// What the player has seen of the gachas, and which gachas are on offer.
class GachaSaveData : public SaveData<GachaSaveData> {
 public:
  Set<int> CheckedGachaIDs = Set<int>::Empty();       ///< Selected on the gacha top.
  Set<int> CheckedLoginGachaIDs = Set<int>::Empty();  ///< Announced on the home screen.
  Set<GachaType> CheckedGachaTypes = Set<GachaType>::Empty();
  int LastCheckGachaId = 0;
  RECORD(GachaSaveData, Renamed(CheckedGachaIDs, "_checkedGachaIDs"),
         Renamed(CheckedLoginGachaIDs, "_checkedLoginGachaIDs"), Renamed(CheckedGachaTypes, "_checkedGachaTypes"),
         Renamed(LastCheckGachaId, "<LastCheckGachaId>k__BackingField"));

  /// Replaces the end dates, by gacha id, that the server has set in place of the masters'.
  static void UpdateEndDate(Map<int, DateTime> overrideEndDate) { _overrideEndDate = std::move(overrideEndDate); }
  static DateTime GetEndDate(const Ref<GachaMaster>& master);
  static std::string GetEndDateString(const Ref<GachaMaster>& master);
  /// The gachas on offer now: during the tutorial only its own. End dates that are not absent are stored first.
  static Array<Ref<GachaMaster>> GetValidGachaMasters(Map<int, DateTime> overrideEndDate = {});

  bool HasNewGacha() const;
  /// The gachas that the home screen has yet to announce, in their order.
  Array<Ref<GachaMaster>> GetNeedLoginPerformanceGachaList() const;

  /// These two also save.
  void UpdateFirstGachaId(int newGachaId);
  void CheckGachaType(GachaType newGachaType);

  /// Forgets the gachas that are no longer on offer, so that one which returns is new again.
  void OnAfterDeserialize();

 private:
  static inline Map<int, DateTime> _overrideEndDate;
};

}  // namespace Game
