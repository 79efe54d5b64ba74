#pragma once

#include <string>

#include "engine/core/map.h"
#include "game/prelude.h"

namespace Game {

/// What the player holds that a live's start may spend: the stocks and the voltage, to tell afterwards what it spent.
class Holdings {
 public:
  /// The signed-in player's, at the game clock's now.
  static Holdings Now();
  Holdings(Map<int, int> stocks, int voltage) : _stocks(std::move(stocks)), _voltage(voltage) {}

  /// What `before` held and this holds no longer, as the player is told it ("コアx5、ボルテージx1"); empty when
  /// nothing was spent. Stocks that the masters do not know are left out.
  std::string SpentSince(const Holdings& before) const;
  /// `amount` of that stock, as `SpentSince` names it; empty for none, or a stock that the masters do not know.
  static std::string Named(int stockId, int amount);

 private:
  Map<int, int> _stocks;
  int _voltage = 0;
};

}  // namespace Game
