/*
 * Computes a rectangle from its parent's rectangle, its anchors, pivot and size delta. Setters
 * store a value and call Reattach, which derives the rectangle and passes a change on to children,
 * the resize listener and the component hooks. Templates take another path: ReadAttribute collects
 * what was asked for and rederives the layout fields from all of it after each layout attribute,
 * so a size may come before or after its anchor.
 */
#include "engine/scene/rect_transform.h"

#include "engine/core/strings.h"

namespace Engine {

REGISTER(RectTransform, _anchorMin, _anchorMax, _pivot, _sizeDelta, _margin, _autoWidth, _autoHeight, _hasOwnAnchor);

namespace {

// A single slot: a later listener replaces the earlier one.
void (*resizeListener)(RectTransform&, Vector2) = nullptr;

}  // namespace

RectTransform::ResizeListener::ResizeListener(void (*listener)(RectTransform&, Vector2 formerSize)) {
  resizeListener = listener;
}

// Unset values stay distinct from zero, because a missing size or side changes how the axis is
// laid out.
struct RectTransform::Wishes {
  struct Axis {
    std::optional<float> Size;
    /// 0, 0.5 or 1.
    std::optional<float> Side;
    bool Stretches = false;
  };

  void ReadAnchor(std::string_view text) {
    // A new anchor replaces the earlier side and stretch but keeps a size already read.
    for (auto& axis : Axes) axis = {axis.Size};
    bool stretchesRest = false;
    // Turns "stretch-x" into the single word "stretchx", while the last word of "bottom-stretch"
    // stays "stretch".
    for (const auto& word : SplitWords(Replace(Replace(text, "-", " "), "stretch ", "stretch"))) {
      if (word == "left" || word == "right") {
        Axes[0].Side = word == "left" ? 0 : 1;
      } else if (word == "bottom" || word == "top") {
        Axes[1].Side = word == "bottom" ? 0 : 1;
      } else if (word == "stretchx" || word == "stretchy") {
        Axes[word == "stretchy"].Stretches = true;
      } else if (word == "stretch") {
        stretchesRest = true;
      } else if (word != "center") {
        throw FormatError("\"" + std::string(text) + "\" is not an anchor");
      }
    }
    for (auto& axis : Axes) {
      // A bare "stretch" spans only axes without a side: "bottom-stretch" fixes y at 0 and
      // stretches x. An axis with neither is centred, as y is for "left".
      axis.Stretches |= stretchesRest && !axis.Side;
      if (!axis.Stretches && !axis.Side) axis.Side = 0.5f;
    }
  }

  Axis Axes[2];
  Vector2 Offset;
  std::optional<Vector2> Pivot, AnchorMin, AnchorMax;
};

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Reattach();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Reattach();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  if (sizeDelta == _sizeDelta) return;
  // Only an axis whose value changes loses its automatic size: going from (100, 40) to (120, 40)
  // clears the width's flag alone.
  _autoWidth &= sizeDelta.x == _sizeDelta.x;
  _autoHeight &= sizeDelta.y == _sizeDelta.y;
  _sizeDelta = sizeDelta;
  Reattach();
}

void RectTransform::DriveSize(Vector2 size) {
  if (size == Size()) return;
  for (const int axis : {0, 1}) {
    const bool spans = _anchorMin[axis] != _anchorMax[axis];
    // Between separate anchors the delta is relative to the parent. With a parent 300 wide,
    // anchors 0 and 1 and delta -20, the width is 280; driving it to 250 gives -50.
    _sizeDelta[axis] = spans ? _sizeDelta[axis] + (size[axis] - Size()[axis]) : size[axis];
  }
  Reattach();
}

void RectTransform::Drive(Vector2 topLeft, Vector2 size) {
  constexpr Vector2 Corner{0, 1};
  // Converts to the pivot's position with y up. A top left of (10, 20), size (100, 40) and centred
  // pivot give (60, -40).
  const Vector3 position{topLeft.x + size.x * _pivot.x, -topLeft.y - size.y * (1 - _pivot.y), _position.z};
  if (_anchorMin == Corner && _anchorMax == Corner && _sizeDelta == size && _position == position) return;
  _anchorMin = _anchorMax = Corner;
  _sizeDelta = size;
  _position = position;
  Reattach();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The inverse of OffsetMin and OffsetMax: offsets 10 and -10 with a centred pivot give position
  // 0 and delta -20.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const auto corner = [this](float x, float y) { return TransformPoint(ToVector3(_rect.PointAt({x, y}))); };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Transform::Placement RectTransform::WorldPlacement() const {
  auto placement = Transform::WorldPlacement();
  placement.Size = Size();
  return placement;
}

void RectTransform::SetWorldPlacement(const Placement& placement) {
  // Recomputes the delta against the current parent, so the size survives a move between parents
  // of different sizes.
  SetSize(placement.Size);
  Transform::SetWorldPlacement(placement);
}

void RectTransform::Reattach() {
  const GameObject& object = *GetGameObject();
  const RectTransform* parent = object.ParentOrNull() ? object.ParentOrNull()->RectTransformOrNull() : nullptr;
  // Without a parent rectangle the outer one is empty, so the size is just the delta.
  const Rect outer = parent ? parent->_rect : Rect{};
  const Vector2 size = outer.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  _origin = outer.PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
  // Comes before the early return because the origin can move while the rectangle stays equal.
  Invalidate();

  const Rect former = std::exchange(_rect, rect);
  // Children depend on this rectangle alone, so an equal one ends the recursion.
  if (former == rect) return;
  // A new pivot shifts the rectangle around the origin without resizing it, and is not reported
  // here.
  if (resizeListener && former.Size() != size) resizeListener(*this, former.Size());
  for (int index = 0; index < object.Children().Count(); ++index) {
    if (auto* child = object.Children()[index]->RectTransformOrNull()) child->Reattach();
  }
  for (int index = 0; index < object.Components().Count(); ++index) {
    object.Components()[index]->RunHook(&Component::OnRectChanged);
  }
}

bool RectTransform::ReadAttribute(std::string_view name, std::string_view value) {
  if (!_wishes) _wishes = std::make_unique<Wishes>();
  auto& wishes = *_wishes;
  if (name == "width" || name == "height") {
    auto& size = wishes.Axes[name == "height"].Size;
    size.reset();
    // "auto" leaves the size unset, as if the attribute had not been given.
    if (value != "auto") ParseField(value, size);
  } else if (name == "size") {
    Vector2 size;
    ParseField(value, size);
    for (const int axis : {0, 1}) wishes.Axes[axis].Size = size[axis];
  } else if (name == "x" || name == "y") {
    ParseField(value, wishes.Offset[name == "y"]);
  } else if (name == "position") {
    ParseField(value, _position);
    // The offset has to be kept too, since x and y of the position are rebuilt from it below; only
    // z stays as parsed.
    wishes.Offset = _position.XY();
  } else if (name == "anchor") {
    wishes.ReadAnchor(value);
    _hasOwnAnchor = true;
  } else if (name == "anchorMin" || name == "anchorMax") {
    ParseField(value, name == "anchorMin" ? wishes.AnchorMin : wishes.AnchorMax);
    _hasOwnAnchor = true;
  } else if (name == "pivot") {
    ParseField(value, wishes.Pivot);
  } else if (name == "margin") {
    ParseField(value, _margin);
  } else {
    return Transform::ReadAttribute(name, value);
  }

  Vector2 position;
  for (const int axis : {0, 1}) {
    const auto& wish = wishes.Axes[axis];
    // A lone width of 100 thus centres x and fills y.
    const bool fills = wish.Stretches || (!wish.Side && !wish.Size);
    const float side = wish.Side.value_or(0.5f);
    _anchorMin[axis] = wishes.AnchorMin ? (*wishes.AnchorMin)[axis] : fills ? 0 : side;
    _anchorMax[axis] = wishes.AnchorMax ? (*wishes.AnchorMax)[axis] : fills ? 1 : side;
    _pivot[axis] = wishes.Pivot ? (*wishes.Pivot)[axis] : side;

    const bool spans = _anchorMin[axis] != _anchorMax[axis];
    // A spanning axis ignores any requested size and shrinks by its margins.
    _sizeDelta[axis] = spans ? -_margin.Total()[axis] : wish.Size.value_or(0);
    // With margins 10 and 30 on a filled axis and a centred pivot, delta is -40 and position 10 -
    // 40 * 0.5 = -10. In a parent 300 wide that spans 10 to 270.
    position[axis] = _margin.Min()[axis] - _margin.Total()[axis] * (spans ? _pivot[axis] : side);
    SetAutoSize(axis, !wish.Size);
  }
  _position = ToVector3(position + wishes.Offset, _position.z);
  return true;
}

}  // namespace Engine
