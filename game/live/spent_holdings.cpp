/*
 * Tells what was spent by comparing two snapshots of stocks and voltage, one taken before and one
 * after.
 */
#include "game/live/spent_holdings.h"

#include "game/app/player.h"
#include "game/app/player_wallet.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

Holdings Holdings::Now() {
  return {Player::Wallet().Stocks(), StaminaManager::GetCurrentValue(StaminaCategory::Voltage)};
}

std::string Holdings::SpentSince(const Holdings& before) const {
  Array<std::string> spent;
  // Goes by what `before` held: a stock missing from the later map counts as 0 left, so all of it
  // is spent, and gains are passed over. 12 held and 7 left gives x5.
  for (const auto& [stockId, held] : before._stocks) {
    const int left = _stocks.GetValueOrDefault(stockId);
    const auto master = StockMaster::GetOrDefault(stockId);
    if (left < held && master) spent.Add(std::string(master->Name) + "x" + std::to_string(held - left));
  }
  if (_voltage < before._voltage) {
    spent.Add(std::string(GameText::Voltage) + "x" + std::to_string(before._voltage - _voltage));
  }
  return Join("、", spent);
}

std::string Holdings::Named(int stockId, int amount) {
  const auto master = StockMaster::GetOrDefault(stockId);
  if (amount <= 0 || !master) return "";
  return std::string(master->Name) + "x" + std::to_string(amount);
}

}  // namespace Game
