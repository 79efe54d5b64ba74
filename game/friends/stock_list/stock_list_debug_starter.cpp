/*
 * Opens the stock list page on its own through the debug starter base, without adding any
 * behaviour.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/stock_list/stock_list_presenter.h"

namespace Game {
namespace {

class StockListDebugStarter : public ZVNDebugStarter<StockListPresenter> {
  COMPONENT(StockListDebugStarter, ZVNDebugStarter<StockListPresenter>);
};

}  // namespace

REGISTER(StockListDebugStarter);

}  // namespace Game
