#pragma once

#include "game/ui/navigation/slide_open_carousel.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

struct QuestMapData;

/// A tour on offer: its banner, the time it has left unless it stays for good, and whether a block waits on it.
class QuestMapCarouselCell : public CarouselCell<Ref<QuestMapData>> {
  COMPONENT(QuestMapCarouselCell, CarouselCell);

 public:
  void UpdateContent(const Ref<QuestMapData>& data) override;

 private:
  Ref<RawImage> _banner;
  Ref<Text> _remainText;
  Ref<GameObject> _remainPanel;
  Ref<GameObject> _newPanel;
  AutoCancellationTokenSource _canceller;
};

/// The tours on offer, in a column that slides open over the map and closed again to the chosen tour's banner.
class QuestMapCarousel : public SlideOpenCarousel<Ref<QuestMapData>> {
  COMPONENT(QuestMapCarousel, SlideOpenCarousel);
};

}  // namespace Game
