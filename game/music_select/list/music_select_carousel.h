#pragma once

#include "game/music_select/list/music_select_view.h"
#include "game/ui/navigation/carousel.h"

namespace Game {

/// The layout that fans the songs out on a wheel, and selects the one in the middle.
class MusicSelectCarousel : public Carousel<Ref<ChartModel>>, public IMusicSelectView {
  COMPONENT(MusicSelectCarousel, Carousel);

 public:
  void SetShown(bool isShown) override;
  void SetContext(MusicSelectContext context) override { _cellContext = std::move(context); }
  void SetData(Array<Ref<ChartModel>> charts) override;
  /// Does nothing for the chart in the middle, so that a turning wheel turns on.
  void Select(const Ref<ChartModel>& chart, bool needsRestorePosition) override;
  Observable<Ref<ChartModel>> OnSelected() const override;
  Observable<Ref<ChartModel>> OnHold() const override { return _onHold; }

 private:
  friend class MusicSelectCarouselCell;

  void ShowRecord();

  /// Shown while the wheel holds a single song.
  OptionalRef<GameObject> _oneSongRecord;
  MusicSelectContext _cellContext;
  /// From `SetData` until the next `Select` has placed the wheel, its moves are not the player's.
  bool _isPlacing = false;
  Subject<Ref<ChartModel>> _onHold;
};

/// A song cell's place on the wheel.
class MusicSelectCarouselCell : public CarouselCell<Ref<ChartModel>> {
  COMPONENT(MusicSelectCarouselCell, CarouselCell);

 public:
  void Initialize() override;
  void UpdateContent(const Ref<ChartModel>& model) override;
  void UpdatePosition(float position) override;

 private:
  Ref<MusicSelectCell> _cell;
  Weak<MusicSelectCarousel> _carousel;
};

}  // namespace Game
