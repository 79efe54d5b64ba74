#pragma once

#include "game/app/settings/checkable_save_data.h"

namespace Game {

/// The paid products that the player has seen.
class DiamondShopSaveData : public SaveData<DiamondShopSaveData> {
 public:
  Set<int> CheckedPurchaseIDs = Set<int>::Empty();
  RECORD(DiamondShopSaveData, Renamed(CheckedPurchaseIDs, "_consumablePurchaseIDs"));

  /// What is on sale, as home has last heard.
  static void UpdatePurchaseIDs(Array<int> ids) { _tempPurchaseIDs = std::move(ids); }

  bool HasNewProductItem(const Array<int>& ids = _tempPurchaseIDs) const;
  /// Also saves.
  void MarkAsRead(const Array<int>& ids);

 private:
  static inline Array<int> _tempPurchaseIDs;
};

/// The exchange shops that the player has seen.
class ExchangeShopListSaveData : public CheckableSaveData<ExchangeShopListSaveData> {
 public:
  RECORD(ExchangeShopListSaveData, _checkedIdsArray);

 private:
  Array<int> ValidIds() const override;
};

}  // namespace Game
