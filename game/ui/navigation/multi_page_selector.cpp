/*
 * Shows one page of a longer list in a fixed row of cells. `_beginIndex` is the item in the first
 * cell, and cells, arrows and clicks are worked out from it. The arrows move it and leave the
 * selection alone, while `Select` moves both.
 */
#include "game/ui/navigation/multi_page_selector.h"

#include "engine/ui/button.h"
#include "game/app/sound/sound_player.h"

namespace Game {

REGISTER(MultiPageSelectorCellBase);
REGISTER(MultiPageSelectorBase, _cells, _leftArrow, _rightArrow, _hideArrowIfNotClickable);

Observable<> MultiPageSelectorCellBase::OnClick() const { return GetComponentInChildren<Button>(true)->OnClick(); }

void MultiPageSelectorBase::Select(int index) {
  if (index < 0 || index == _currentIndex || index >= ItemCount()) return;
  _currentIndex = index;
  // Rounds down to the first item of the page: with 5 cells, item 12 gives 12 - 2 = 10.
  _beginIndex = index - index % _cells.Count();
  UpdateCells();
  // Comes last, so that listeners find the cells already redrawn.
  _onSelectChanged.OnNext(index);
}

void MultiPageSelectorBase::UpdateCells() {
  const auto offer = [this](Button& arrow, bool leadsSomewhere) {
    _hideArrowIfNotClickable ? arrow.SetActive(leadsSomewhere) : arrow.SetInteractable(leadsSomewhere);
  };
  offer(*_leftArrow, _beginIndex > 0);
  offer(*_rightArrow, _beginIndex + _cells.Count() < ItemCount());
  for (int index = _beginIndex; const auto& cell : _cells) {
    cell->SetActive(index < ItemCount());
    if (index < ItemCount()) Fill(cell, index);
    ++index;
  }
}

void MultiPageSelectorBase::Awake() {
  for (int slot = 0; slot < _cells.Count(); ++slot) {
    // The page is added at the click, so one subscription serves every page: slot 2 selects item
    // 12 while the page begins at 10.
    AddSE(_cells[slot]->OnClick(), OutgameSE::Select).Subscribe(this, [this, slot] { Select(_beginIndex + slot); });
  }
  AddSE(_leftArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Turn(-1); });
  AddSE(_rightArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Turn(1); });
}

void MultiPageSelectorBase::ClearSelection() {
  _beginIndex = 0;
  // With no selection, `Select(0)` gets past its check for the same index and draws the new data.
  _currentIndex = -1;
}

void MultiPageSelectorBase::Turn(int pages) {
  _beginIndex = std::max(0, _beginIndex + pages * _cells.Count());
  UpdateCells();
}

}  // namespace Game
