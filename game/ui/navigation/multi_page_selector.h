#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// What a selector needs of a cell, whatever it shows.
class MultiPageSelectorCellBase : public Component {
  COMPONENT(MultiPageSelectorCellBase, Component);

 public:
  /// The clicks of the cell's first button, unless overridden.
  virtual Observable<> OnClick() const;
};

/// A cell of a `MultiPageSelector`.
template <class TData>
class MultiPageSelectorCell : public MultiPageSelectorCellBase {
  GENERIC_COMPONENT(MultiPageSelectorCell, (MultiPageSelectorCellBase));

 public:
  virtual void UpdateContent(const TData& data, bool isSelected) = 0;
};

/// The part of `MultiPageSelector` that does not depend on the items' type.
class MultiPageSelectorBase : public Component {
  COMPONENT(MultiPageSelectorBase, Component);

 public:
  /// -1 while nothing is selected.
  int CurrentIndex() const { return _currentIndex; }
  Observable<int> OnSelectChanged() const { return _onSelectChanged; }
  /// Turns to the item's page. The selected item, and an index that is no item's, are ignored.
  void Select(int index);
  virtual void UpdateCells();

 protected:
  void Awake() override;
  void ClearSelection();
  virtual int ItemCount() const = 0;
  virtual void Fill(const Ref<MultiPageSelectorCellBase>& cell, int index) = 0;

  Array<Ref<MultiPageSelectorCellBase>> _cells;
  int _beginIndex = 0;

 private:
  void Turn(int pages);

  Ref<Button> _leftArrow;
  Ref<Button> _rightArrow;
  bool _hideArrowIfNotClickable = false;
  int _currentIndex = -1;
  Subject<int> _onSelectChanged;
};

/// A fixed row of cells over a longer list, a page at a time, with one item selected. Its layout is a `<PageSelector>`
/// around the cells, each with id="_cells".
template <class TCell, class TData>
class MultiPageSelector : public MultiPageSelectorBase {
  GENERIC_COMPONENT(MultiPageSelector, (MultiPageSelectorBase));

 public:
  /// Draws nothing: follow it with `Select`.
  void SetData(Array<TData> data) {
    _data = std::move(data);
    ClearSelection();
  }
  const Array<TData>& Data() const { return _data; }

 private:
  int ItemCount() const final { return _data.Count(); }
  void Fill(const Ref<MultiPageSelectorCellBase>& cell, int index) final {
    MultiPageSelectorCell<TData>& typed = *cell.Cast<TCell>();
    typed.UpdateContent(_data[index], index == CurrentIndex());
  }

  Array<TData> _data;
};

}  // namespace Game
