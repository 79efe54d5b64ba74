#pragma once

#include "game/music_select/list/music_select_view.h"
#include "game/music_select/list/song_list_layouts.h"

namespace Game {

/// A song cell's place in a grid.
class MusicSelectGridCell : public SelectableListItemViewBase<Ref<ChartModel>, MusicSelectContext> {
  COMPONENT(MusicSelectGridCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ChartModel>& model) override { Cell->UpdateData(model, Context()); }
  Observable<> OnSelected() const override { return Cell->OnPressedCell(); }

  Ref<MusicSelectCell> Cell;
};

/// The grid layout and, on an object with "OneLine" in its name, the list layout, which keeps its selection centred.
class MusicSelectGridView : public SongGridView<MusicSelectGridCell, Ref<ChartModel>, MusicSelectContext>,
                            public IMusicSelectView {
  COMPONENT(MusicSelectGridView, SongGridView);

 public:
  void SetShown(bool isShown) override { SetActive(isShown); }
  void SetContext(MusicSelectContext context) override { Initialize(std::move(context)); }
  void SetData(Array<Ref<ChartModel>> charts) override { SetItems(std::move(charts)); }
  void Select(const Ref<ChartModel>& chart, bool needsRestorePosition) override {
    SelectItem(chart, needsRestorePosition);
  }
  Observable<Ref<ChartModel>> OnSelected() const override { return Base::OnSelected(); }
  Observable<Ref<ChartModel>> OnHold() const override { return Base::OnHold(); }
};

}  // namespace Game
