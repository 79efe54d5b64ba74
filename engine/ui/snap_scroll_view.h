#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Engine {

/// What a snapping scroll view needs of a cell, whatever it shows.
class SnapScrollCellBase : public Component {
  COMPONENT(SnapScrollCellBase, Component);

 public:
  /// The item that the cell shows; -1 before the first.
  int Index() const { return _index; }
  virtual bool IsVisible() const { return IsActiveSelf(); }
  /// Once, after the cell has been given its context.
  virtual void Initialize() {}
  virtual void SetVisible(bool visible) { SetActive(visible); }
  /// Where the cell belongs in the viewport: from 0 at its start to 1 at its end.
  virtual void UpdatePosition(float position) = 0;

 private:
  friend class SnapScrollViewBase;

  int _index = -1;
};

/// The part of `SnapScrollView` that does not depend on the items' type.
class SnapScrollViewBase : public Component {
  COMPONENT(SnapScrollViewBase, Component);

 public:
  bool Loops() const { return _loop; }
  /// The item nearest the position, whenever a layout finds it to be another than the last time (0 at first).
  Observable<int> OnCenterIndexChanged() const { return _centerChanges; }

 protected:
  /// The object that cells are copies of. It is hidden when the first is made.
  virtual Ref<GameObject> CellTemplate() const = 0;
  /// Once, before the first layout.
  virtual void Initialize() {}
  virtual void Relayout() { LayOut(false); }
  /// Gives every visible cell its item again.
  virtual void Refresh() { LayOut(true); }
  /// Lays the cells out around a scroller's position.
  virtual void UpdatePosition(float position);
  float CurrentPosition() const { return _currentPosition; }
  /// Hands `loop` on to a scroller on the same object.
  void OnFieldsChanged() override;

  virtual int ItemCount() const = 0;
  virtual void GiveContext(SnapScrollCellBase& cell) = 0;
  virtual void GiveItem(SnapScrollCellBase& cell, int index) = 0;

  /// The distance between cells, as a share of the viewport.
  float _cellInterval = 0.2f;
  /// Where in the viewport the current item lies.
  float _scrollOffset = 0.5f;
  bool _loop = false;
  /// The cells' parent; the view itself when there is none.
  OptionalRef<GameObject> _cellContainer;

 private:
  void LayOut(bool refresh);
  void GrowPool(int size);

  Array<Ref<SnapScrollCellBase>> _pool;
  float _currentPosition = 0;
  int _centerIndex = 0;
  bool _isInitialized = false;
  Subject<int> _centerChanges;
};

/// A cell of a `SnapScrollView`.
template <class TItem, class TContext>
class SnapScrollCell : public SnapScrollCellBase {
  GENERIC_COMPONENT(SnapScrollCell, (SnapScrollCellBase));

 public:
  virtual void SetContext(Ref<TContext> context) { _context = std::move(context); }
  virtual void UpdateContent(const TItem& item) = 0;

 protected:
  const Ref<TContext>& Context() const { return _context; }

 private:
  Ref<TContext> _context;
};

/// Shows any number of items, in a line or a loop, with the few cells that the viewport holds. A subclass connects a
/// `Scroller`'s position to `UpdatePosition`. The view and its cells share one reference-counted context.
template <class TItem, class TContext>
class SnapScrollView : public SnapScrollViewBase {
  GENERIC_COMPONENT(SnapScrollView, (SnapScrollViewBase));

 public:
  const Array<TItem>& Items() const { return _items; }

 protected:
  const Ref<TContext>& Context() const { return _context; }
  virtual void UpdateContents(Array<TItem> items) {
    _items = std::move(items);
    Refresh();
  }

 private:
  using Cell = SnapScrollCell<TItem, TContext>;

  int ItemCount() const final { return _items.Count(); }
  void GiveContext(SnapScrollCellBase& cell) final { Ref(&cell).template Cast<Cell>()->SetContext(_context); }
  void GiveItem(SnapScrollCellBase& cell, int index) final { static_cast<Cell&>(cell).UpdateContent(_items[index]); }

  Array<TItem> _items;
  Ref<TContext> _context = New<TContext>();
};

}  // namespace Engine
