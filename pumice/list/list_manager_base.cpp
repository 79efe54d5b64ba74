/*
 * Shows a long list through a small ring of views that are bound to other items as the content
 * scrolls. CreateList connects to the scroll view on first use, settles the layout, measures the
 * grid, sets the position and only then fills the ring, whose size depends on those measurements.
 * Afterwards scroll events lead to OnScroll, which turns the position into a head index, and
 * DrawItems rebinds the views whose item changed. A changed viewport is noticed on a scroll event
 * and either refits the views or reloads the list.
 */
#include "pumice/list/list_manager_base.h"

#include "engine/core/numbers.h"
#include "engine/ui/scroll_rect.h"

namespace Pumice {

REGISTER(ListItemView);
REGISTER(ListManagerBase, _spacing, _padding, _listItem, _emptyMessage, _nodeMarginSize, _across, _centered);

namespace {

constexpr Vector2 TopLeft{0, 1};
/// Keeps rounding from costing a line the cell that just fits.
constexpr float FitSlack = 0.01f;

/// Gives the object its size now, also when it is filled before it is shown.
void SettleLayout(GameObject& object) {
  // Climbs to the highest ancestor below an active one, since a size may depend on parents that
  // have not been laid out while inactive.
  GameObject* outermostAsleep = &object;
  while (outermostAsleep->ParentOrNull() && !outermostAsleep->ParentOrNull()->IsActiveInHierarchy()) {
    outermostAsleep = outermostAsleep->ParentOrNull();
  }
  Layout::Rebuild(outermostAsleep);
}

}  // namespace

float ListManagerBase::GetContentPosition() const { return GetScrollRect()->Content()->AnchoredPosition()[Axis()]; }

Vector2 ListManagerBase::GetListItemPosition(int id) const {
  Vector2 cell;
  cell[Axis()] = static_cast<float>(id / _lineLength);
  cell[1 - Axis()] = static_cast<float>(id % _lineLength);
  return (_padding + cell * _itemAndSpacingSize) * Vector2{1, -1};
}

Ref<ScrollRect> ListManagerBase::GetScrollRect() const { return GetComponentInChildren<ScrollRect>(true); }

void ListManagerBase::UpdateSelection(int id, const ScrollSnapOptions& options) {
  if (_ring.IsEmpty()) return;
  ScrollTo(id, options);
  const int head = CalculateHeadIndex(GetContentPosition());
  // A delayed or animated scroll has not moved the content yet. If the item lies outside the pool
  // at the present position, the ring is bound around the item for now, and LateUpdate brings it
  // back to the window.
  _isAhead = id < head || id >= head + _ring.Count();
  DrawItems(_isAhead ? id - id % _lineLength : head, true);
}

bool ListManagerBase::ScrollTo(int index, const ScrollSnapOptions& options) {
  if (_ring.IsEmpty()) return false;
  const int axis = Axis();
  const float pitch = _itemAndSpacingSize[axis];
  const float window = _viewPort->Size()[axis];
  const float lineStart = pitch * static_cast<float>(index / _lineLength);
  const float scrolled = Distance(GetContentPosition());

  float target = 0;
  switch (options.Mode) {
    case ScrollSnapMode::ClosestContentsRect: {
      // A column counts as shown once it has begun; a row only when all of it is.
      const float needed = axis == 1 ? lineStart + pitch : lineStart;
      if (scrolled <= lineStart && needed <= scrolled + window) return false;
      target = scrolled > lineStart ? lineStart : lineStart + pitch - window;
      break;
    }
    case ScrollSnapMode::TopLeft: target = lineStart; break;
    case ScrollSnapMode::Center:
      if (const float start = lineStart + _padding[axis]; start > window / 2) {
        // An item of 80 that starts at 300 in a window of 240 gives 220, which puts both centres
        // at 340. Lines that start in the first half window leave the target at 0.
        target = start + (_itemSize[axis] - window) / 2;
      }
      break;
    case ScrollSnapMode::StoredPosition: target = Distance(_storedPosition); break;
  }
  ScrollTo(Distance(target), options);
  return true;
}

float ListManagerBase::ScrollTo(float contentPosition, const ScrollSnapOptions& options) {
  if (!_viewPort) return 0;
  const float range = std::max(0.0f, (_contentRectTransform->Size() - _viewPort->Size())[Axis()]);
  // Limited as a distance because horizontal positions are negative: with a range of 600, -700
  // becomes 700, then 600, then -600.
  const float target = Distance(Clamp(Distance(contentPosition), 0.0f, range));
  // An earlier tween or leftover scroll movement would otherwise pull the content away from the
  // new target.
  _scrollTweener.Kill();
  GetScrollRect()->StopMovement();
  if (options.SnapDuration <= 0 && options.DelayTime <= 0) {
    MoveContent(target);
    OnScroll({});
    return target;
  }
  const auto move = [this](float position) { MoveContent(position); };
  _scrollTweener = Tween::Value(this, GetContentPosition(), target, options.SnapDuration, move)
                       .SetDelay(options.DelayTime)
                       .SetEase(options.EaseType)
                       .SetUnscaled();
  // This is where the tween will end, not where the content is now.
  return target;
}

void ListManagerBase::OnScroll(Vector2) {
  if (_ring.Any()) DrawItems(CalculateHeadIndex(GetContentPosition()), false);
}

void ListManagerBase::LateUpdate() {
  if (std::exchange(_isAhead, false)) OnScroll({});
}

void ListManagerBase::CreateList(float contentPosition) {
  if (!_viewPort) Connect();
  // The ring is emptied before the views go, so an OnScroll during the rebuild finds nothing to
  // bind.
  for (const auto& view : std::exchange(_ring, {})) {
    view->SetActive(false);
    view->DestroyObject();
  }
  if (_emptyMessage) _emptyMessage->SetActive(ItemCount() == 0);

  // The viewport's breadth decides the content's length, and a viewport without a length of its own takes that.
  SettleLayout(*GetGameObject());
  Measure();
  SettleLayout(*GetGameObject());
  _measuredViewport = _viewPort->Size();
  const float position = ScrollTo(contentPosition);

  for (int count = GetListCount(); count > 0; --count) {
    const auto object = _listItem->GetGameObject()->CloneDetached();
    object->SetActive(true);
    object->GetRectTransform()->SetAnchors(TopLeft, TopLeft);
    object->GetRectTransform()->SetSizeDelta(_itemSize);
    // Comes before the parent is set, so that the view has its context and subscriptions when it
    // wakes.
    AdoptView(*object);
    object->SetParent(_contentRectTransform);
    _ring.Add(object->GetComponent<ListItemView>());
  }
  if (_ring.Any()) DrawItems(CalculateHeadIndex(position), true);
}

void ListManagerBase::Place(ListItemView& view, int id) const {
  RectTransform& rect = *view.GetRectTransform();
  view.GetGameObject()->SetName(std::to_string(id));
  // The grid gives the cell's top left corner, but the anchored position is that of the pivot. A
  // centred pivot on a cell of 100 by 80 adds (50, -40).
  rect.SetAnchoredPosition(GetListItemPosition(id) + (rect.Pivot() - TopLeft) * _itemSize);
  view._id = id;
}

int ListManagerBase::VisibleLineCount() const {
  return _viewPort ? CeilToInt(_viewPort->Size()[Axis()] / _itemAndSpacingSize[Axis()]) : 0;
}

// Before the first list the cell would be a row of nothing, whose buttons act on no item.
void ListManagerBase::Awake() { HideCell(); }

void ListManagerBase::HideCell() {
  if (!_listItem) {
    const auto scroll = GetScrollRect();
    const auto cell = scroll ? scroll->Content()->GetComponentInChildren<ListItemView>(true) : nullptr;
    if (!cell) return;
    _listItem = cell->GetRectTransform();
  }
  // A cell without a parent is left as it is.
  if (_listItem->GetGameObject()->Parent()) _listItem->SetActive(false);
}

void ListManagerBase::Connect() {
  const auto scroll = GetScrollRect();
  _contentRectTransform = scroll->Content();
  HideCell();
  if (_listItem->IsAutoSize(Axis()))
    throw Error(GetType().Name() + "'s cell needs a size in the direction of scrolling");

  // Set only after the size check: CreateList takes an empty viewport to mean not connected, so a
  // refused cell is checked again next time. Once set, it also keeps the subscriptions below from
  // being made twice.
  _viewPort = scroll->Viewport();
  // Views are placed by their index, and a layout group would move them.
  if (const auto group = _contentRectTransform->GetComponent<LayoutGroup>()) group->SetEnabled(false);
  scroll->SetHorizontal(Axis() == 0);
  scroll->SetVertical(Axis() == 1);
  scroll->OnDragged().Subscribe(this, [this] { _scrollTweener.Kill(); });
  scroll->OnValueChanged().Subscribe(this, [this](Vector2 value) {
    if (_viewPort->Size() != _measuredViewport) FollowViewport();
    OnScroll(value);
  });
}

void ListManagerBase::Measure() {
  const int axis = Axis();
  const int cross = 1 - axis;
  const float breadth = _viewPort->Size()[cross];
  const bool shares = _listItem->IsAutoSize(cross);
  _itemSize = _listItem->Size();
  if (shares) {
    // One spacing is added because the last cell has none after it: a breadth of 500 with spacing
    // 16, no padding and 3 cells gives a pitch of 172 and cells of 156, and 3 * 156 + 2 * 16 is
    // 500 again.
    const float pitch = (breadth + _spacing[cross] - 2 * _padding[cross]) / static_cast<float>(_across);
    _itemSize[cross] = std::max(1.0f, pitch - _spacing[cross]);
  }
  _itemAndSpacingSize = _itemSize + _spacing;
  const float room = breadth + _spacing[cross] - _padding[cross] + FitSlack;
  _lineLength = shares ? _across : std::max(1, FloorToInt(room / _itemAndSpacingSize[cross]));

  Vector2 cells;
  // Rounds up, so 10 items at 4 to a line take 3 lines. An empty list keeps the length of one.
  cells[axis] = static_cast<float>(std::max(1, (ItemCount() + _lineLength - 1) / _lineLength));
  cells[cross] = static_cast<float>(_lineLength);
  const Vector2 size = cells * _itemAndSpacingSize - _spacing + _padding * 2;
  _contentRectTransform->SetSize(size);

  Vector2 position = _contentRectTransform->AnchoredPosition();
  const float spare = _centered ? std::max(0.0f, breadth - size[cross]) / 2 : 0;
  // Anchored y grows upwards, so moving the content down towards the middle takes a negative
  // offset.
  position[cross] = cross == 0 ? spare : -spare;
  _contentRectTransform->SetAnchoredPosition(position);
}

void ListManagerBase::FollowViewport() {
  // Recorded first, so that a scroll event raised by the resizing below does not start this again.
  _measuredViewport = _viewPort->Size();
  const int formerLineLength = _lineLength;
  Measure();
  // A ring larger than needed is kept; only a new line length or too few views call for a new
  // pool.
  if (_lineLength != formerLineLength || GetListCount() > _ring.Count()) return Reload();
  for (const auto& view : _ring) {
    view->GetRectTransform()->SetSizeDelta(_itemSize);
    Place(*view, view->ID());
  }
}

// Never more views than items, which keeps the upper limit of the head index from falling below 0.
int ListManagerBase::GetListCount() const {
  return std::min(ItemCount(), _lineLength * std::max(1, VisibleLineCount() + _nodeMarginSize));
}

int ListManagerBase::CalculateHeadIndex(float contentPosition) const {
  const int firstShown = FloorToInt((Distance(contentPosition) - _padding[Axis()]) / _itemAndSpacingSize[Axis()]);
  // One line of the margin is for the line that the far edge cuts; the second waits before the window.
  const int lead = _nodeMarginSize > 1 ? 1 : 0;
  // The limit may fall inside a line: 10 items with 6 views end at head 4, showing items 4 to 9.
  return Clamp((firstShown - lead) * _lineLength, 0, ItemCount() - _ring.Count());
}

void ListManagerBase::DrawItems(int headIndex, bool rebindsAll) {
  const int size = _ring.Count();
  const int formerHead = std::exchange(_headIndex, Clamp(headIndex, 0, ItemCount() - size));
  if (!rebindsAll && formerHead == _headIndex) return;
  for (int id = _headIndex; id < _headIndex + size; ++id) {
    // With 6 views and the head going from 0 to 2, only items 6 and 7 are new. They take views 0
    // and 1, which items 0 and 1 have just left, and the other four views stay untouched.
    if (rebindsAll || id < formerHead || id >= formerHead + size) BindView(*_ring[id % size], id);
  }
}

void ListManagerBase::MoveContent(float position) {
  Vector2 anchored = _contentRectTransform->AnchoredPosition();
  anchored[Axis()] = position;
  _contentRectTransform->SetAnchoredPosition(anchored);
}

}  // namespace Pumice
