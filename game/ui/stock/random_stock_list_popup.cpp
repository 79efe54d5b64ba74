/*
 * Lists the outcomes of a random stock, with each weight turned into a percentage. The popup
 * gathers the rows of the original stock, adds up their weights and hands the total to the list as
 * the context that the cells divide by. The weights therefore need not add up to 100.
 */
#include "game/ui/stock/random_stock_list_popup.h"

#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/stock/stock_icon.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

/// The context is the total weight of all outcomes.
class RandomStockListCell : public ListItemViewBase<Ref<RandomStockMaster>, int> {
  COMPONENT(RandomStockListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<RandomStockMaster>& outcome) override {
    _stockIcon->SetIconAsync(outcome->StockId).Forget();
    _nameText->SetText(Format("{0}x{1}", StockMaster::Get(outcome->StockId)->Name, outcome->Amount));
    // Weights 1 and 2 have a total of 3 and show as 33.333% and 66.667%. A total of zero shows
    // 0.000% instead of dividing by it.
    const float percent = Context() > 0 ? static_cast<float>(outcome->Rate) * 100 / static_cast<float>(Context()) : 0;
    _rateText->SetText(Format("{0:0.000}%", RoundHalfAway(percent, 3)));
  }

 private:
  Ref<StockIcon> _stockIcon;
  Ref<Text> _nameText;
  Ref<Text> _rateText;
};

class RandomStockListView : public VerticalGridListManager<RandomStockListCell, Ref<RandomStockMaster>, int> {
  COMPONENT(RandomStockListView, VerticalGridListManager);
};

REGISTER(RandomStockListCell, _stockIcon, _nameText, _rateText);
REGISTER(RandomStockListView);
REGISTER(RandomStockListPopup, _itemList);

Task<> RandomStockListPopup::ShowAsync(Ref<StockMaster> originalStock) {
  SetTitle(GameText::ProvidingRate.Format(originalStock->Name));
  const auto rows =
      RandomStockMaster::Where([&](const auto& row) { return row->OriginalStockId == originalStock->Id; });
  // The total is set before the rows, since a cell needs it as soon as it is given its data.
  _itemList->Initialize(rows.Sum([](const auto& row) { return row->Rate; }));
  _itemList->SetList(rows);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
