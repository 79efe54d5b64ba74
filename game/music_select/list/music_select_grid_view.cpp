#include "game/music_select/list/music_select_grid_view.h"

namespace Game {

namespace {

constexpr ScrollSnapOptions DefaultScrollSnapOptions{
    .Mode = ScrollSnapMode::TopLeft, .SnapDuration = 0.05f, .EaseType = Ease::OutCubic};

}  // namespace

REGISTER(MusicSelectGridCell, Cell);
REGISTER(MusicSelectGridListManager);
REGISTER(MusicSelectGridView);

void MusicSelectGridListManager::InitializeView(const Ref<MusicSelectGridCell>& view) {
  view->Cell->OnHold().Subscribe(this, [this, held = view.Get()] { _onHold.OnNext(Ref(DataOf(*held))); });
}

void MusicSelectGridView::SetData(Array<Ref<ChartModel>> charts) {
  if (DataList().Any()) SetContentPosition();
  _pickupChart = nullptr;
  SetList(std::move(charts));
}

void MusicSelectGridView::Select(const Ref<ChartModel>& chart, bool needsRestorePosition) {
  const int index = DataList().IndexOf(chart);
  if (index >= 0) SnapTo(index, needsRestorePosition);
  const Ref<ChartModel> previous = std::exchange(_pickupChart, chart);
  if (previous == chart) return;
  if (const auto view = FindView(DataList().IndexOf(previous))) view->Cell->StopSelectAnimation();
  if (const auto view = FindView(index)) view->Cell->StartSelectAnimation(!needsRestorePosition);
}

void MusicSelectGridView::SnapTo(int index, bool needsRestorePosition) {
  ScrollSnapOptions options = DefaultScrollSnapOptions;
  if (Contains(GetGameObject()->Name(), "OneLine")) options.Mode = ScrollSnapMode::Center;
  if (needsRestorePosition) options = {.Mode = ScrollSnapMode::StoredPosition};
  ScrollTo(index, options);
}

void MusicSelectGridView::UpdateData(const Ref<MusicSelectGridCell>& view, int dataId) {
  Base::UpdateData(view, dataId);
  if (DataList()[dataId] == _pickupChart) view->Cell->StartSelectAnimation(true);
}

}  // namespace Game
