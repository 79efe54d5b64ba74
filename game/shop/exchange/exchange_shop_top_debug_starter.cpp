/*
 * Starts the scene of one shop for debugging, with the first shop in the master list that is
 * within its term.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/masters/items/exchange_master.h"
#include "game/shop/exchange/exchange_shop_top_presenter.h"

namespace Game {
namespace {

class ExchangeShopTopDebugStarter : public ZVNDebugStarter<ExchangeShopTopPresenter> {
  COMPONENT(ExchangeShopTopDebugStarter, ZVNDebugStarter<ExchangeShopTopPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ExchangeShopTopPresenter> scene) override {
    const auto shop = ExchangeMaster::GetList().First([](const auto& row) { return row->IsValidTerm(); });
    // An empty counts object, unlike a null one, spares the server call.
    return scene->InitializeAsync(shop, New<ExchangeCounts>());
  }
};

}  // namespace

REGISTER(ExchangeShopTopDebugStarter);

}  // namespace Game
