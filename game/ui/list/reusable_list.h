#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A short list whose cells are made once and used again by every later fill. A row, column or grid places them.
template <class TCell>
class ReusableList : public Component {
  GENERIC_COMPONENT(ReusableList, (Component), _cellBase, _container);

 public:
  /// Every cell made so far, the hidden ones too.
  const Array<Ref<TCell>>& Cells() const { return _cells; }

  /// Hides every cell, and hands them out from the first again.
  void Clear() {
    if (_cellBase->GetGameObject()->Parent()) _cellBase->SetActive(false);
    for (const auto& cell : _cells) cell->SetActive(false);
    _nextIndex = 0;
  }
  /// Shows one cell for each item, after `fill(cell, item)`.
  template <class Items, class FillCell>
  void Fill(const Items& items, FillCell fill) {
    Clear();
    for (const auto& item : items) {
      const Ref<TCell> cell = GetCell();
      fill(cell, item);
      cell->SetActive(true);
    }
  }

 protected:
  /// The next cell. The caller switches it on once it is filled.
  Ref<TCell> GetCell() {
    if (_nextIndex >= _cells.Count()) {
      const Ref<TCell> cell = Instantiate(_cellBase, _container ? ObjectRef(_container) : ObjectRef(this));
      InitializeCell(cell);
      _cells.Add(cell);
    }
    return _cells[_nextIndex++];
  }
  /// Once for each new cell.
  virtual void InitializeCell(const Ref<TCell>& cell) {}

  Ref<TCell> _cellBase;
  /// The list itself when there is none.
  OptionalRef<GameObject> _container;

 private:
  Array<Ref<TCell>> _cells;
  int _nextIndex = 0;
};

}  // namespace Game
