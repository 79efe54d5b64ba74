/*
 * Shows a list of items with a small pool of cells placed around a scroll position. Each layout
 * grows the pool if needed, maps slots to cells and items, hides those out of range and reports a
 * new centre item last. Scrolling gives a cell its item only when that changed or the cell was
 * hidden, while a refresh does so for every visible cell.
 */
#include "engine/ui/snap_scroll_view.h"

#include "engine/ui/scroller.h"

namespace Engine {

REGISTER(SnapScrollCellBase);
REGISTER(SnapScrollViewBase, _cellInterval, _scrollOffset, _loop, _cellContainer);

namespace {

constexpr float LeastInterval = 0.01f;

// The second remainder handles negative indices: -1 of 5 gives -1, then 4.
int Wrap(int index, int count) { return (index % count + count) % count; }

}  // namespace

void SnapScrollViewBase::UpdatePosition(float position) {
  _currentPosition = position;
  LayOut(false);
}

void SnapScrollViewBase::OnFieldsChanged() {
  if (const auto scroller = GetComponent<Scroller>()) scroller->SetLoops(_loop = _loop || scroller->Loops());
}

void SnapScrollViewBase::LayOut(bool refresh) {
  // The flag is set before the call, so a layout started inside Initialize does not run it again.
  if (!std::exchange(_isInitialized, true)) Initialize();
  const float interval = std::max(_cellInterval, LeastInterval);
  const int count = ItemCount();
  GrowPool(static_cast<int>(1 / interval) + 1);

  // A slot is an index before wrapping. Each keeps its cell while it is in view, so scrolling rebinds one cell at a
  // time.
  const auto firstSlot = static_cast<int>(std::ceil(_currentPosition - _scrollOffset / interval));
  for (int slot = firstSlot; slot < firstSlot + _pool.Count(); ++slot) {
    SnapScrollCellBase& cell = *_pool[Wrap(slot, _pool.Count())];
    const int index = _loop && count > 0 ? Wrap(slot, count) : slot;
    // With interval 0.2, offset 0.5 and position 3, slots 1 to 6 are tried: slot 1 lies at 0.1,
    // slot 3 at 0.5, and slot 6 at 1.1 is hidden.
    const float position = _scrollOffset + (static_cast<float>(slot) - _currentPosition) * interval;
    if (index < 0 || index >= count || position > 1) {
      cell.SetVisible(false);
      continue;
    }
    if (refresh || cell._index != index || !cell.IsVisible()) {
      cell._index = index;
      cell.SetVisible(true);
      GiveItem(cell, index);
    }
    cell.UpdatePosition(position);
  }

  if (count == 0) return;
  const auto nearest = static_cast<int>(std::lrint(_currentPosition));
  const int center = _loop ? Wrap(nearest, count) : Clamp(nearest, 0, count - 1);
  if (std::exchange(_centerIndex, center) != center) _centerChanges.OnNext(center);
}

void SnapScrollViewBase::GrowPool(int size) {
  while (_pool.Count() < size) {
    const auto original = CellTemplate();
    if (original->GetScene()) original->SetActive(false);
    // The copy stays asleep until it has its context.
    const auto copy = original->CloneDetached();
    copy->SetActive(false);
    copy->SetParent(_cellContainer ? _cellContainer : Ref(GetGameObject()));
    const auto cell = copy->GetComponent<SnapScrollCellBase>();
    GiveContext(*cell);
    cell->Initialize();
    _pool.Add(cell);
  }
}

}  // namespace Engine
