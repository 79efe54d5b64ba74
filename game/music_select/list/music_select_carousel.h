#pragma once

#include "game/music_select/list/music_select_view.h"
#include "game/music_select/list/song_list_layouts.h"

namespace Game {

/// The layout that fans the songs out on a wheel, and selects the one in the middle.
class MusicSelectCarousel : public SongCarousel<Ref<ChartModel>, MusicSelectContext>, public IMusicSelectView {
  COMPONENT(MusicSelectCarousel, SongCarousel);

 public:
  void SetShown(bool isShown) override { Show(isShown); }
  void SetContext(MusicSelectContext context) override { CellContext = std::move(context); }
  void SetData(Array<Ref<ChartModel>> charts) override { Base::SetData(std::move(charts)); }
  void Select(const Ref<ChartModel>& chart, bool needsRestorePosition) override { SelectItem(chart); }
  Observable<Ref<ChartModel>> OnSelected() const override { return OnPlayerSelected(); }
  Observable<Ref<ChartModel>> OnHold() const override { return Base::OnHold(); }
};

/// A song cell's place on the wheel.
class MusicSelectCarouselCell : public SongCarouselCell<Ref<ChartModel>, MusicSelectContext> {
  COMPONENT(MusicSelectCarouselCell, SongCarouselCell);

 public:
  void Initialize() override;
  void UpdateContent(const Ref<ChartModel>& model) override;

 private:
  Ref<MusicSelectCell> _cell;
};

}  // namespace Game
