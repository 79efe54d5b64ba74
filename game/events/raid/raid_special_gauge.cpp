/*
 * Turns the amount held of an event's item into the fill of a gauge, after choosing the whole it
 * is measured against.
 */
#include "game/events/raid/raid_special_gauge.h"

#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(RaidSpecialGauge, _fillGaugeImage);

std::pair<int, int> RaidSpecialGauge::ShareOf(const EventMaster& event, const StockMaster& stock, int count) {
  if (!event.IsUnlimitedStock()) return {count, stock.MaxAmount};
  const int perUse = event.StockAmountPerUse;
  // At a price of 100, 250 held gives 50 of 100 and 200 gives 0 of 100. A price of 0 skips the
  // remainder, which would divide by zero.
  return {perUse > 0 ? count % perUse : count, perUse};
}

void RaidSpecialGauge::Initialize(const Ref<EventMaster>& event) {
  const auto stock = StockMaster::GetOrDefault(event->StockId);
  if (!stock) return Initialize(0, 0);
  const auto [count, maximum] = ShareOf(*event, *stock, stock->GetStockNumOnConsume());
  Initialize(count, maximum);
}

void RaidSpecialGauge::Initialize(int count, int maximum) {
  // A gauge without a whole stays empty.
  _fillGaugeImage->SetFillAmount(count, maximum);
}

float RaidSpecialGauge::FillAmount() const { return _fillGaugeImage->FillAmount(); }

}  // namespace Game
