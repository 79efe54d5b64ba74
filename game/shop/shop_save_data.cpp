/*
 * Defines the two shop save records and works out which paid products are unseen and which
 * exchange shops are within their term.
 */
#include "game/shop/shop_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/items/exchange_master.h"

namespace Game {

DEFINE_RECORD_AS(DiamondShopSaveData, "DiamondShopSaveData");
DEFINE_RECORD_AS(ExchangeShopListSaveData, "ExchangeShopListSaveData");

bool DiamondShopSaveData::HasNewProductItem(const Array<int>& ids) const {
  // With 3 and 7 on sale and 3 checked, 7 remains and the answer is true; an empty list gives
  // false.
  return ids.Except(CheckedPurchaseIDs.Items()).Any();
}

void DiamondShopSaveData::MarkAsRead(const Array<int>& ids) {
  CheckedPurchaseIDs.AddRange(ids);
  SaveOrLater();
}

Array<int> ExchangeShopListSaveData::ValidIds() const {
  return ExchangeMaster::Where([](const auto& shop) { return shop->IsValidTerm(); }).Select([](const auto& shop) {
    return shop->Id;
  });
}

}  // namespace Game
