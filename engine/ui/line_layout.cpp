/*
 * Measures and places children along a row or column, working on temporary boxes that include the
 * margins. `Gather` takes the preferred widths, `Measure` settles the final widths and then the
 * heights that follow from them, and `Arrange` finishes the vertical placing and drives the real
 * rectangles. `PreferredHeight` uses the same `Measure`, so asking for a height and arranging
 * follow the same rules.
 */
#include "engine/ui/line_layout.h"

namespace Engine {

REGISTER(LineLayout, _direction, _align, _wrap);
REGISTER(Row);
REGISTER(Column);

/// A child's box, margins included, measured from the top left of the padded area with y down.
struct LineLayout::Child {
  RectTransform* Transform;
  const LayoutElement* Wishes;
  Vector2 Margin;
  Vector2 Start;
  Vector2 Size;

  const GameObject& Object() const { return *Transform->GetGameObject(); }
  // Call this once the width is final, since the height may depend on it. The margin comes off for
  // the content and is added back to the box.
  void MeasureHeight() { Size.y = Layout::PreferredHeight(Object(), Size.x - Margin.x) + Margin.y; }

  FlexItem Claim(int axis, bool shrinks) const {
    const bool isAuto = Transform->IsAutoSize(axis);
    return {.Preferred = Size[axis],
            .Min = Wishes->MinSize()[axis] + Margin[axis],
            .Max = Wishes->MaxSize()[axis] + Margin[axis],
            .Grow = Wishes->Grow(),
            .Shrinks = isAuto && shrinks};
  }
};

namespace {

bool HoldsScrollView(const GameObject& object) {
  if (!object.GetRectTransform()->IsAutoSize(1)) return false;
  if (const auto group = object.GetComponent<LayoutGroup>(); group && group->Scrolls()) return true;
  return std::ranges::any_of(Layout::ContentOf(object),
                             [](const RectTransform* child) { return HoldsScrollView(*child->GetGameObject()); });
}

template <class Children>
std::vector<FlexItem> Claims(const Children& children, int axis, bool shrink) {
  std::vector<FlexItem> claims;
  for (const auto& child : children) claims.push_back(child.Claim(axis, shrink));
  return claims;
}

template <class Children>
void Share(Children& children, std::vector<FlexItem> claims, int axis, float length, float gap, Justify justify) {
  Distribute(claims, length, gap, justify);
  for (size_t index = 0; index < claims.size(); ++index) {
    children[index].Start[axis] = claims[index].Start;
    children[index].Size[axis] = claims[index].Size;
  }
}

}  // namespace

float LineLayout::PreferredWidth() const {
  const auto children = Gather();
  float width = 0;
  // A wrapping row also asks for the width of one unbroken line.
  if (_direction == Direction::Row) width = PreferredLength(Claims(children, 0, false), _gap.x);
  for (const Child& child : children) width = std::max(width, child.Size.x);
  return width + _padding.Total().x;
}

float LineLayout::PreferredHeight(float width) const {
  auto children = Gather();
  return Measure(children, width - _padding.Total().x) + _padding.Total().y;
}

void LineLayout::Arrange() {
  const Vector2 room = GetRectTransform()->Size() - _padding.Total();
  auto children = Gather();
  // Besides returning the height, this sets the widths and horizontal places that the steps below
  // rely on.
  const float contentHeight = Measure(children, room.x);
  if (_direction == Direction::Column) {
    auto claims = Claims(children, 1, false);
    // The search for scrolling content runs only when the column is too tall; otherwise no child
    // is marked to shrink.
    for (size_t index = 0; contentHeight > room.y && index < claims.size(); ++index) {
      claims[index].Shrinks = HoldsScrollView(children[index].Object());
    }
    Share(children, std::move(claims), 1, room.y, _gap.y, _justify);
  } else if (!_wrap) {
    // A single row aligns its children in the full room, not just in the height of its tallest
    // child. Wrapped lines were already placed by `MeasureRows`.
    for (Child& child : children) PlaceAcross(child, 1, 0, room.y);
  }

  for (const Child& child : children) {
    const Insets margin = child.Transform->Margin();
    child.Transform->Drive(child.Start + Vector2{_padding.Left + margin.Left, _padding.Top + margin.Top},
                           Max(child.Size - child.Margin, Vector2::Zero));
  }
}

std::vector<LineLayout::Child> LineLayout::Gather() const {
  std::vector<Child> children;
  for (RectTransform* rect : Layout::ContentOf(*GetGameObject())) {
    Child& child = children.emplace_back(rect, &LayoutElement::Of(*rect->GetGameObject()), rect->Margin().Total());
    child.Size.x = Layout::PreferredWidth(child.Object()) + child.Margin.x;
  }
  return children;
}

float LineLayout::Measure(std::vector<Child>& children, float width) const {
  if (_direction == Direction::Row) return MeasureRows(children, width);
  for (Child& child : children) {
    PlaceAcross(child, 0, 0, width);
    child.MeasureHeight();
  }
  return PreferredLength(Claims(children, 1, false), _gap.y);
}

float LineLayout::MeasureRows(std::vector<Child>& children, float width) const {
  float bottom = 0;
  for (size_t first = 0; first < children.size();) {
    // A line takes its first child even if that is too wide, so the loop always advances.
    size_t end = first + 1;
    for (float used = children[first].Size.x; end < children.size(); ++end) {
      used += _gap.x + children[end].Size.x;
      // With width 100, gap 10 and children of 40, 40 and 30, `used` goes 40, 90, 130, so the
      // third child starts a new line.
      if (_wrap && used > width + 0.01f) break;
    }
    std::span<Child> line(children.data() + first, end - first);
    // Widths must be shared out before the heights are measured below.
    Share(line, Claims(line, 0, true), 0, width, _gap.x, _justify);

    const float top = first == 0 ? 0 : bottom + _gap.y;
    float height = 0;
    for (Child& child : line) {
      child.MeasureHeight();
      height = std::max(height, child.Size.y);
    }
    if (_wrap) {
      // Needs a second pass, because the line's height is known only after all its children are
      // measured.
      for (Child& child : line) PlaceAcross(child, 1, top, height);
    }
    bottom = top + height;
    first = end;
  }
  return bottom;
}

void LineLayout::PlaceAcross(Child& child, int axis, float start, float length) const {
  Align align = child.Wishes->AlignSelf() == Align::Auto ? _align : child.Wishes->AlignSelf();
  if (align == Align::Auto) align = _direction == Direction::Row ? Align::Center : Align::Stretch;

  float& size = child.Size[axis];
  const float margin = child.Margin[axis];
  if (child.Transform->IsAutoSize(axis)) {
    // A hugging child refuses a stretch inherited from the group, but not one it asks for itself.
    const bool mayStretch = !child.Wishes->Hugs() || child.Wishes->AlignSelf() == Align::Stretch;
    const bool hasNoContent = size <= margin;
    if ((align == Align::Stretch && mayStretch) || hasNoContent || size > length) {
      // The limits apply to the child without its margin: length 100, margin 10 and a maximum of
      // 60 give min(90, 60) + 10 = 70.
      size = child.Wishes->Limit(axis, length - margin) + margin;
    }
  }
  // A stretched child held back by its maximum is centred: a box of 70 in 100 starts 15 in. A
  // fixed size longer than the line sticks out equally on both sides when centred.
  child.Start[axis] = start + (length - size) * (align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f);
}

}  // namespace Engine
