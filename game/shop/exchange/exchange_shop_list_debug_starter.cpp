/*
 * Starts the shop list scene by itself for debugging, with a fresh carousel context, so the
 * category kept in the list's shared context plays no part in this call.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/shop/exchange/exchange_shop_list_presenter.h"
#include "game/ui/navigation/category_carousel.h"

namespace Game {
namespace {

class ExchangeShopListDebugStarter : public ZVNDebugStarter<ExchangeShopListPresenter> {
  COMPONENT(ExchangeShopListDebugStarter, ZVNDebugStarter<ExchangeShopListPresenter>);

 protected:
  Task<> InitializeAsync(Ref<ExchangeShopListPresenter> scene) override { return scene->InitializeAsync(New<ShopCategoryCarouselContext>()); }
};

}  // namespace

REGISTER(ExchangeShopListDebugStarter);

}  // namespace Game
