/*
 * Hands each page's cards to its panel and runs the pages' work side by side. `SetDataAsync` comes
 * first, as it gives the views the data that both preparing and playing read.
 */
#include "game/gacha/result/gacha_result_carousel.h"

#include "engine/async/waits.h"
#include "game/gacha/result/gacha_result_info_panel.h"

namespace Game {

REGISTER(GachaResultInfoCarouselCellView, _panel);
REGISTER(GachaResultInfoCarouselCell);
REGISTER(GachaResultInfoCarousel);

Task<> GachaResultInfoCarouselCellView::InitializeAsync(GachaType type) {
  // A page without an action passes true here and is drawn at once; one with an action leaves its
  // cards to `PlayShowCardAnimationAsync`.
  co_await _panel->PrepareGachaResultsAsync(_data->DrawCards, _data->DrawMaster, !_data->OnShowCardAnimation, type,
                                            true, {});
}

Task<> GachaResultInfoCarouselCellView::PlayShowCardAnimationAsync(CancellationToken token) {
  co_await _panel->PlayShowAnimationAsync(_data->OnShowCardAnimation, token);
}

Task<> GachaResultInfoCarousel::SetDataAsync(Array<Ref<GachaResultInfoCarouselCellData>> dataList, GachaType type) {
  SetData(dataList);
  // Limited to the pages in use: with three cached views and two pages, the third view is left
  // alone.
  const auto views = _cachedViews.Take(dataList.Count());
  co_await WhenAll(views.Select([type](const Ref<GachaResultInfoCarouselCellView>& view) {
    return view->InitializeAsync(type);
  }));
}

Task<> GachaResultInfoCarousel::PlayShowAnimationAsync(CancellationToken token) {
  const auto views = _cachedViews.Take(Items().Count());
  co_await WhenAll(views.Select([token](const Ref<GachaResultInfoCarouselCellView>& view) {
    return view->PlayShowCardAnimationAsync(token);
  }));
}

}  // namespace Game
