#pragma once

#include "engine/animation/tween.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/scroll_snap_options.h"

namespace Pumice {

/// The part of a recycling list that does not depend on its items' type: the grid, the scrolling and the pool.
///
/// Items fill lines (rows that scroll up and down, or columns that scroll sideways). The pool is a ring that holds the
/// lines in view and a margin; item `i` is always shown by view `i % size`, so scrolling binds only what comes in.
class ListManagerBase : public Component {
  COMPONENT(ListManagerBase, Component);

 public:
  /// The content's anchored y, which grows from 0, or its anchored x, which falls from 0.
  float GetContentPosition() const;
  /// Keeps the present position for `ScrollSnapMode::StoredPosition`.
  void SetContentPosition() { _storedPosition = GetContentPosition(); }
  /// Of the item's top left corner from the content's, y up.
  Vector2 GetListItemPosition(int id) const;
  Ref<ScrollRect> GetScrollRect() const;

  /// Scrolls to an item and binds every view afresh. One of them shows the item when this returns.
  void UpdateSelection(int id, const ScrollSnapOptions& options = {});
  /// False when there is nothing to do.
  bool ScrollTo(int index, const ScrollSnapOptions& options = {});
  /// Returns the position, limited to the content.
  float ScrollTo(float contentPosition, const ScrollSnapOptions& options = {});

 protected:
  /// The axis that scrolls; 0 is x.
  virtual int Axis() const = 0;
  virtual int ItemCount() const = 0;
  /// Takes a new view, still asleep, into the typed pool.
  virtual void AdoptView(GameObject& object) = 0;
  virtual void BindView(ListItemView& view, int id) = 0;
  /// Sets the same items again, because the viewport needs another pool.
  virtual void Reload() = 0;

  /// After every move of the content, with the scroll view's normalised position. An override calls this first.
  virtual void OnScroll(Vector2 value);
  void Awake() override;
  void LateUpdate() override;

  /// Replaces the pool with one for the present items.
  void CreateList(float contentPosition);
  /// Names, places and numbers a view.
  void Place(ListItemView& view, int id) const;
  int LineLength() const { return _lineLength; }
  int VisibleLineCount() const;

  Vector2 _spacing{16, 16};
  Vector2 _padding;
  /// The cell that views are copies of. Without one it is the cell that lies in the content.
  OptionalRef<RectTransform> _listItem;
  OptionalRef<GameObject> _emptyMessage;
  /// Lines of views beyond those that fit the viewport.
  int _nodeMarginSize = 2;

  // Known from the first `SetList` on.
  Ref<RectTransform> _viewPort;
  Ref<RectTransform> _contentRectTransform;
  Vector2 _itemSize;
  Vector2 _itemAndSpacingSize;

 private:
  void Connect();
  void HideCell();
  void Measure();
  void FollowViewport();
  int GetListCount() const;
  /// Turns a content position into the distance scrolled, and back.
  float Distance(float position) const { return Axis() == 1 ? position : -position; }
  int CalculateHeadIndex(float contentPosition) const;
  void DrawItems(int headIndex, bool rebindsAll);
  void MoveContent(float position);

  /// How many cells share the viewport's breadth when the cell has no size that way.
  int _across = 1;
  /// Whether lines that leave room over stand in the middle of the viewport.
  bool _centered = true;

  Array<Ref<ListItemView>> _ring;
  int _headIndex = 0;
  int _lineLength = 1;
  Vector2 _measuredViewport;
  float _storedPosition = 0;
  /// The ring is bound for where a scroll will end, and must return to the window before the frame is drawn.
  bool _isAhead = false;
  Tween _scrollTweener;
};

}  // namespace Pumice
