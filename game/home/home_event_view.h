#pragma once

#include "game/ui/navigation/carousel.h"

namespace Game {

/// An event's logo and where the event stands.
class HomeEventCell : public CarouselCell<int> {
  COMPONENT(HomeEventCell, CarouselCell);

 public:
  void UpdateContent(const int& eventId) override;

 private:
  Ref<RawImage> _logo;
  Ref<GameObject> _status;
  Ref<Text> _text;
  std::optional<int> _shownEventId;
};

/// The event banners, which turn by themselves while no finger is down.
class HomeEventView : public Carousel<int> {
  COMPONENT(HomeEventView, Carousel);

 public:
  /// Each event's id, and the link that its banner follows.
  void Render(Array<std::pair<int, NullableString>> banners);

 private:
  void Start() override;
  void PlayAutoScroll();

  Subscription _click;
  Subscription _autoScrollDisposable;
};

}  // namespace Game
