#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/ui/navigation/carousel.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

/// One gacha's banner, marked while the player has yet to look at it.
class GachaCarouselCell : public CarouselCell<Ref<GachaMaster>> {
  COMPONENT(GachaCarouselCell, CarouselCell);

 public:
  void UpdateContent(const Ref<GachaMaster>& itemData) override;

 private:
  Ref<GameObject> _newBadge;
  Ref<RawImage> _banner;
  Ref<GameObject> _selectedFrame;
  /// A cell that moves on to another gacha drops the former one's banner.
  AutoCancellationTokenSource _canceller;
  int _shownId = 0;
};

/// The banners of the gachas on offer; the one in the middle is the selected gacha.
class GachaCarousel : public Carousel<Ref<GachaMaster>> {
  COMPONENT(GachaCarousel, Carousel);
};

}  // namespace Game
