#pragma once

#include "game/ui/navigation/prerendered_carousel.h"
#include "shared/enums/gacha_enums.h"
#include "shared/services/gacha_service.h"

namespace Game {

class GachaResultInfoPanel;
struct GachaDrawMaster;

/// One page of results. A page with an action plays its cards' appearance and then runs it; one without is drawn at
/// once.
struct GachaResultInfoCarouselCellData : RefCounted {
  GachaResultInfoCarouselCellData(Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster,
                                  std::function<void()> onShowCardAnimation)
      : DrawCards(std::move(drawCards)),
        DrawMaster(std::move(drawMaster)),
        OnShowCardAnimation(std::move(onShowCardAnimation)) {}

  Array<Ref<GachaCard>> DrawCards;
  Ref<GachaDrawMaster> DrawMaster;
  std::function<void()> OnShowCardAnimation;
};

class GachaResultInfoCarouselCellView : public PrerenderedCarouselCellView<Ref<GachaResultInfoCarouselCellData>> {
  COMPONENT(GachaResultInfoCarouselCellView, PrerenderedCarouselCellView);

 public:
  Task<> InitializeAsync(GachaType type);
  Task<> PlayShowCardAnimationAsync(CancellationToken token);

 private:
  // The panel is filled by `InitializeAsync`.
  void Render() override {}

  Ref<GachaResultInfoPanel> _panel;
};

class GachaResultInfoCarouselCell : public PrerenderedCarouselCell<GachaResultInfoCarouselCellView> {
  COMPONENT(GachaResultInfoCarouselCell, PrerenderedCarouselCell);
};

/// The pages of a draw's results, each rendered once and kept.
class GachaResultInfoCarousel
    : public PrerenderredCarousel<GachaResultInfoCarouselCellView, Ref<GachaResultInfoCarouselCellData>> {
  COMPONENT(GachaResultInfoCarousel, PrerenderredCarousel);

 public:
  Task<> SetDataAsync(Array<Ref<GachaResultInfoCarouselCellData>> dataList, GachaType type);
  /// Every page's appearance together; cancelled with the token.
  Task<> PlayShowAnimationAsync(CancellationToken token);

  const Array<Ref<GachaResultInfoCarouselCellView>>& Views() const { return _cachedViews; }
};

}  // namespace Game
