/*
 * Derives a shop's term and the stocks it needs from its items, and builds image paths from ids.
 * The shop stores no dates of its own, so each question about its term goes through `GetItems`,
 * which filters the item table anew on each call.
 */
#include "game/masters/items/exchange_master.h"

#include "engine/core/format.h"

namespace Game {

Array<Ref<ExchangeItemMaster>> ExchangeMaster::GetItems() const {
  return ExchangeItemMaster::Where([&](const auto& item) { return item->Exchange()->Id == Id; });
}

DateTime ExchangeMaster::StartDate() const {
  return GetItems().Min([](const auto& item) { return item->StartDate; });
}

DateTime ExchangeMaster::EndDate() const {
  return GetItems().Max([](const auto& item) { return item->EndDate; });
}

bool ExchangeMaster::IsValidTerm(std::optional<DateTime> time) const {
  // The emptiness test comes first so that no minimum or maximum is taken over nothing. Gaps
  // between items count as in term: with offers in January and March only, the shop is also valid
  // in February.
  return !GetItems().IsEmpty() && Period{StartDate(), EndDate()}.Contains(time);
}

Array<int> ExchangeMaster::GetRequiredStocks() const {
  return GetItems()
      .Where([](const auto& item) { return item->IsValidTerm(); })
      .SelectMany([](const auto& item) { return item->GetRequiredStocks(); })
      .Select([](const auto& cost) { return cost.StockId; })
      .Distinct();
}

Array<RequiredStock> ExchangeItemMaster::GetRequiredStocks() const {
  const Array<RequiredStock> slots = {{RequiredStockId1, RequiredAmount1},
                                      {RequiredStockId2, RequiredAmount2},
                                      {RequiredStockId3, RequiredAmount3},
                                      {RequiredStockId4, RequiredAmount4}};
  // An amount of 0 marks an unused slot; amounts 5, 0, 2, 0 give two costs, in slot order.
  return slots.Where([](const auto& slot) { return slot.Amount > 0; });
}

std::string ExchangeMaster::GetBannerImagePath() const {
  return Format("ondemand/exchange_shop/exchange_shop_{0:0000}.png", Id);
}

std::string ExchangeItemMaster::GetPollingPlaceCandidateImagePath() const {
  return Format("ondemand/exchange_shop/polling_place/candidate_{0:D6}.png", Id);
}

}  // namespace Game
