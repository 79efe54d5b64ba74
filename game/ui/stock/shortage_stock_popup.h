#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

struct StockMaster;

/// Tells the player that an item falls short, and for diamonds offers the shop.
class ShortageStockPopup {
 public:
  /// Ends when the popup has closed. True when the player chose the diamond shop, which the caller then opens.
  static Task<bool> ShowAsync(Ref<StockMaster> stock, int requiredNum, bool isMultiLiveNow = false);
};

}  // namespace Game
