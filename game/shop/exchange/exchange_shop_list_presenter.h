#pragma once

#include "engine/core/map.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ExchangeShopButtonView;
class ShopCategoryCarousel;
struct ExchangeCounts;
struct ExchangeMaster;
struct ShopCategoryCarouselContext;

/// The shops, by category: a carousel of categories, and the selected one's shop buttons. The polling places carry a
/// gauge of their votes. The shop with `MusicShopId` is the music shop.
class ExchangeShopListPresenter : public StandardSceneBase {
  COMPONENT(ExchangeShopListPresenter, StandardSceneBase);

 public:
  static constexpr int MusicShopId = 5;

  Task<> InitializeAsync() override;
  /// Opens on the context's category, and keeps the one chosen in it.
  Task<> InitializeAsync(Ref<ShopCategoryCarouselContext> context);
  Task<> OpenAsync() override;

 private:
  void InitializeListView();
  void ShowShops(const Array<std::pair<Ref<ExchangeMaster>, Array<int>>>& shops);
  Task<> OpenShopAsync(Ref<ExchangeMaster> shop);

  Ref<ShopCategoryCarousel> _carousel;
  Ref<ExchangeShopButtonView> _shopView;
  Ref<ExchangeShopButtonView> _pollingView;

  Ref<ShopCategoryCarouselContext> _context;
  Ref<ExchangeCounts> _exchangeStatus;
  Map<int, int> _pollingNumbers;
};

}  // namespace Game
