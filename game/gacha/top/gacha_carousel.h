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
  void UpdatePosition(float position) override;
  /// Loads the banner that it shows, unless the carousel holds it back while it lies out of view.
  void LoadBanner();

 private:
  /// Whether any of it lies within the carousel's clipped container.
  bool IsInView() const;

  Ref<GameObject> _newBadge;
  Ref<RawImage> _banner;
  Ref<GameObject> _selectedFrame;
  /// A cell that moves on to another gacha drops the former one's banner.
  AutoCancellationTokenSource _canceller;
  int _shownId = 0;
  /// The gacha whose banner is still to be loaded.
  Ref<GachaMaster> _unloaded;
};

/// The banners of the gachas on offer; the one in the middle is the selected gacha.
class GachaCarousel : public Carousel<Ref<GachaMaster>> {
  COMPONENT(GachaCarousel, Carousel);

 public:
  /// Until the screen has come in, a banner out of view waits, so that its first picture waits on none that it does
  /// not show. Then they all load, ahead of a scroll that brings them.
  bool HoldsBannersOutOfView() const { return _holdsOutOfView; }
  void LoadEveryBanner();

 private:
  bool _holdsOutOfView = true;
};

}  // namespace Game
