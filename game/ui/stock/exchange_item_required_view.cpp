/*
 * Shows the cost of something in one item, and colours the amount by comparing it with what the
 * player can spend.
 */
#include "game/ui/stock/exchange_item_required_view.h"

#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/items/stock_master.h"

namespace Game {

REGISTER(ExchangeItemRequiredView, _stockIcon, _text, _objPaid);

void ExchangeItemRequiredView::Render(int stockId, int amount) {
  const auto stock = StockMaster::Get(stockId);
  BindAsync(stock->GetFramelessIconAsync(), _stockIcon).Forget();
  if (_objPaid) _objPaid->SetActive(stockId == StockMaster::MasterPaidDiamondId);
  SetInt(_text, amount);
  // Holding exactly the amount is enough: for a cost of 5, owning 5 stays white and owning 4 gives
  // the shortage colour.
  _text->SetColor(stock->GetStockNumOnConsume() < amount ? ColorPreset::Shortage : Color::White);
  SetActive(true);
}

}  // namespace Game
