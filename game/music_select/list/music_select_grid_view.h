#pragma once

#include "game/music_select/list/music_select_view.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

/// A song cell's place in a grid.
class MusicSelectGridCell : public SelectableListItemViewBase<Ref<ChartModel>, MusicSelectContext> {
  COMPONENT(MusicSelectGridCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ChartModel>& model) override { Cell->UpdateData(model, Context()); }
  Observable<> OnSelected() const override { return Cell->OnPressedCell(); }

  Ref<MusicSelectCell> Cell;
};

/// A grid of songs that can be tapped and held.
class MusicSelectGridListManager
    : public SelectableVerticalGridListManager<MusicSelectGridCell, Ref<ChartModel>, MusicSelectContext> {
  COMPONENT(MusicSelectGridListManager, SelectableVerticalGridListManager);

 public:
  virtual Observable<Ref<ChartModel>> OnHold() const { return _onHold; }

 private:
  void InitializeView(const Ref<MusicSelectGridCell>& view) override;

  Subject<Ref<ChartModel>> _onHold;
};

/// The grid layout and, on an object with "OneLine" in its name, the list layout, which keeps its selection centred.
class MusicSelectGridView : public MusicSelectGridListManager, public IMusicSelectView {
  COMPONENT(MusicSelectGridView, MusicSelectGridListManager);

 public:
  void SetShown(bool isShown) override { SetActive(isShown); }
  void SetContext(MusicSelectContext context) override { Initialize(std::move(context)); }
  void SetData(Array<Ref<ChartModel>> charts) override;
  void Select(const Ref<ChartModel>& chart, bool needsRestorePosition) override;
  Observable<Ref<ChartModel>> OnSelected() const override { return Base::OnSelected(); }
  Observable<Ref<ChartModel>> OnHold() const override { return Base::OnHold(); }

 private:
  void UpdateData(const Ref<MusicSelectGridCell>& view, int dataId) override;
  void SnapTo(int index, bool needsRestorePosition);

  Ref<ChartModel> _pickupChart;
};

}  // namespace Game
