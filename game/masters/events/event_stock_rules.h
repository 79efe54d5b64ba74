#pragma once

#include "game/masters/fwd.h"

// What a live of an event's tally costs of the event's item. The deck select offers the choice by it, the live's
// result spends it and the dev server charges it, so all three ask these.
namespace Game {

/// What starting a live spends of an event's item.
struct LiveStartStockInfo : RefCounted {
  Ref<Game::StockMaster> StockMaster;
  int UseAmount = 0;
  bool CanUseBoost = false;  ///< The player may spend a multiple at once.

  /// Whether the player can pay for one play. The game defines it, since it reads the player.
  bool HasResource() const;
};

/// Empty when a live for this tally spends nothing.
Ref<LiveStartStockInfo> GetStockInfo(const EventAggregationBaseMaster& aggregation);

}  // namespace Game
