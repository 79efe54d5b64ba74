/*
 * Fetches the player's exchange counts and, where a gauge needs them, the votes, then sorts the
 * open shops into a carousel and shows the selected category's buttons in one of two views. The
 * counts sit in one shared object that is handed on to the shop scene, so both work on the same
 * map. The votes have to be loaded before OpenAsync, which copies them into the button data.
 */
#include "game/shop/exchange/exchange_shop_list_presenter.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/exchange/exchange_shop_top_presenter.h"
#include "game/shop/exchange/exchange_views.h"
#include "game/shop/shop_save_data.h"
#include "game/ui/navigation/category_carousel.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/exchange_service.h"

namespace Game {

REGISTER(ExchangeShopListPresenter, _carousel, _shopView, _pollingView);

namespace {

/// Where the list was left, for those who open it without a context of their own.
Ref<ShopCategoryCarouselContext> LastVisit() {
  // Built on first use and shared from then on, so each opening through the routes below gets the
  // same context back.
  static const Ref<ShopCategoryCarouselContext> context = New<ShopCategoryCarouselContext>();
  return context;
}

Task<> OpenListAsync() { return SceneManager::LoadSceneAsync<ExchangeShopListPresenter>(LastVisit()); }

const Route listRoute = Route::ToScene<ExchangeShopListPresenter>(
    Routes::ExchangeShopList.Target, [](Route::Parameters) { return OpenListAsync(); });
const Route plainListRoute(Routes::ExchangeShopList, &OpenListAsync);

}  // namespace

Task<> ExchangeShopListPresenter::InitializeAsync() {
  _context = LastVisit();
  SetTitle(GameText::ExchangeShop, GameText::ExchangeShopSelect);
  const auto service = ApiClient::Create<IExchangeService>();
  _exchangeStatus = New<ExchangeCounts>();
  _exchangeStatus->Counts = co_await service.GetLimitExchangeCountAsync();
  // One running offer whose shop shows a gauge is enough to ask for the votes; otherwise the call
  // is spared and the map gains nothing.
  const bool showsGauge = ExchangeItemMaster::GetList().Any(
      [](const auto& item) { return item->IsValidTerm() && item->Exchange()->ShowPollingGauge; });
  if (showsGauge) _pollingNumbers = co_await service.GetPollingNumberAsync();
  InitializeListView();
}

Task<> ExchangeShopListPresenter::InitializeAsync(Ref<ShopCategoryCarouselContext> context) {
  _context = context;
  co_return;
}

Task<> ExchangeShopListPresenter::OpenAsync() {
  Array<ShopCategoryCarousel::Entry<ExchangeShopButtonData>> entries;
  const auto shops = ExchangeMaster::Where([](const auto& shop) { return shop->IsValidTerm(); })
                         .OrderBy([](const auto& shop) { return shop->Order; });
  for (const auto& shop : shops) {
    Array<int> votes;
    if (shop->IsPollingPlace) {
      // Ordered by item id because the gauge pairs votes with colours by position. With votes {7:
      // 30, 9: 20} and offers 9, 7, 8 the array becomes 30, 0, 20: a candidate without a number
      // keeps its place as a zero.
      votes = shop->GetItems()
                  .OrderBy([](const auto& item) { return item->Id; })
                  .Select([this](const auto& item) { return _pollingNumbers.GetValueOrDefault(item->Id); });
    }
    entries.Add({shop->Id, std::string(shop->CategoryName), {shop, votes}});
  }
  _carousel->SetDataAndOnDataSelected(entries, ExchangeShopListSaveData::Load(), _context)
      .Subscribe(this, [this](const Array<ExchangeShopButtonData>& shops) { ShowShops(shops); });
  co_await Base::OpenAsync();
}

void ExchangeShopListPresenter::InitializeListView() {
  for (const auto& view : {_shopView, _pollingView}) {
    view->Initialize();
    AddSE(view->OnSelected()).Subscribe(this, [this](const ExchangeShopButtonData& data) {
      OpenShopAsync(data.first).Forget();
    });
  }
}

void ExchangeShopListPresenter::ShowShops(const Array<ExchangeShopButtonData>& shops) {
  // A single polling place puts the whole category into the polling view, since the two views are
  // never active together.
  const bool polling = shops.Any([](const auto& data) { return data.first->IsPollingPlace; });
  _pollingView->SetActive(polling);
  _shopView->SetActive(!polling);
  (polling ? _pollingView : _shopView)->SetList(shops, 0);
}

Task<> ExchangeShopListPresenter::OpenShopAsync(Ref<ExchangeMaster> shop) {
  if (shop->Id == MusicShopId) return Routes::MusicShop.OpenAsync();
  return SceneManager::LoadSceneAsync<ExchangeShopTopPresenter>(shop, _exchangeStatus);
}

}  // namespace Game
