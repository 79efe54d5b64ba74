/*
 * Decides whether a live for a tally spends the event's item, and how much, from the event row and
 * its type's rules.
 */
#include "game/masters/events/event_stock_rules.h"

#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_type_rules.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"

namespace Game {

Ref<LiveStartStockInfo> GetStockInfo(const EventAggregationBaseMaster& aggregation) {
  const auto event = aggregation.Event();
  const EventTypeRules& rules = EventTypeRules::Of(event->Type);
  if (event->StockAmountPerUse == 0 || !rules.LivesSpendStock) return nullptr;

  // The tally's own id serves as the boss id. The answer matters twice, for the type's rule and
  // for the boost.
  const bool isSpecialBoss = RaidSpecialBossMaster::GetByBossId(aggregation.Id) != nullptr;
  if (rules.OnlySpecialBossesSpendStock && !isSpecialBoss) return nullptr;

  const auto info = New<LiveStartStockInfo>();
  info->StockMaster = StockMaster::Get(event->StockId);
  info->UseAmount = event->StockAmountPerUse;
  info->CanUseBoost = !isSpecialBoss;
  return info;
}

}  // namespace Game
