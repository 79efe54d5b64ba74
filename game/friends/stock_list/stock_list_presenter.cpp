/*
 * Lists the player's held stocks under category tabs. The presenter takes the stocks and
 * categories once while it initialises, makes a tab per category, and on a tab change hands the
 * list the stocks that belong there. A cell reads its count from the player's wallet when it is
 * given a stock, so the number shown dates from the last time that cell was filled.
 */
#include "game/friends/stock_list/stock_list_presenter.h"

#include "game/app/display/color_preset.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/friends.h"
#include "game/app/player.h"
#include "game/app/player_wallet.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/stock/stock_icon.h"

namespace Game {

REGISTER(StockListCell, _stockIcon, _name);
REGISTER(StockListView);
REGISTER(StockListPresenter, _view, _tab);
const Route route = Route::ToScene<StockListPresenter>(Routes::StockList);

void StockListCell::UpdateData(const Ref<StockMaster>& stock) {
  _stockIcon->SetIconAsync(stock->Id, true, RewardCategory::Stock).Forget();
  const int count = Player::Wallet().GetStockNum(stock->Id);
  // A maximum of 99 leaves 98 white and colours 99, and a count above the maximum is coloured too.
  _stockIcon->SetNumText(count, count >= stock->MaxAmount ? ColorPreset::MaxAmount : Color::White);
  _name->SetText(stock->Name);
}

Array<Ref<StockMaster>> StockListPresenter::Stocks() {
  Array<Ref<StockMaster>> stocks;
  for (const int id : Player::Data()->Inventory->Stocks.Keys()) {
    // An item that this version does not know yet is not shown, rather than the whole list failing.
    const auto stock = StockMaster::GetOrDefault(id);
    if (stock && stock->IsValidTerm()) stocks.Add(stock);
  }
  return stocks.OrderBy([](const Ref<StockMaster>& stock) { return std::tuple(stock->Category, stock->Id); });
}

Array<Ref<StockViewCategoryMaster>> StockListPresenter::Categories() {
  return StockViewCategoryMaster::Where([](const auto& category) { return category->Id > 0; });
}

Task<> StockListPresenter::InitializeAsync() {
  SetTitle(GameText::Others, GameText::Items);
  _view->Initialize();
  const auto stocks = Stocks();
  const auto categories = Categories();
  const auto toggles = _tab->Create(categories.Select([](const auto& category) { return std::string(category->Name); }));
  _showTab = ScrollToggleExtensions::Bind(toggles, _view);
  OnSelectChanged(toggles).Subscribe(this, [this, stocks, categories](int index) {
    // The tabs were made from this same array in this order, so a tab's index is also its
    // category's index. A stock whose display category has no tab appears under none.
    const int categoryId = categories[index]->Id;
    _showTab(stocks.Where([categoryId](const auto& stock) { return stock->ViewCategoryPrimaryKey == categoryId; }),
             index);
  });
  return {};
}

}  // namespace Game
