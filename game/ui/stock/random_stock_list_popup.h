#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RandomStockListView;
struct StockMaster;

/// What a random stock can turn into, and the chance of each outcome.
class RandomStockListPopup : public ZVNPopupContentBase {
  COMPONENT(RandomStockListPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<StockMaster> originalStock);

 private:
  Ref<RandomStockListView> _itemList;
};

}  // namespace Game
