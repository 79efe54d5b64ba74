#pragma once

#include <array>
#include <memory>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A rectangle that hangs from anchors in its parent's. Its `position` field is the anchored position.
///
/// Templates place it with `anchor`, `width`, `height`, `size`, `margin`, `x`, `y` and `pivot`. Without an anchor it is
/// centred, and fills its parent along each axis that has no size. `anchor` joins the words left, right, top, bottom,
/// center and stretch ("top-left"; "bottom-stretch" spans the bottom edge), and also stretch-x and stretch-y.
class RectTransform : public Transform {
  COMPONENT(RectTransform, Transform);

 public:
  RectTransform();
  ~RectTransform() override;

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return _position.XY(); }
  void SetAnchoredPosition(Vector2 position) { Change(_position, ToVector3(position, _position.z)); }
  /// The size less the distance between the anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);
  /// The corners' distances from their anchors.
  Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vector2 min, Vector2 max);

  /// In the object's own space, whose origin is the pivot.
  const Rect& GetRect() const { return _rect; }
  Vector2 Size() const { return _rect.Size(); }
  float Width() const { return _rect.width; }
  float Height() const { return _rect.height; }
  /// Whatever the anchors are.
  void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + (size - Size())); }
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

  /// Whether the template gave no size along the axis (0 is x), which leaves it to the parent or the content.
  bool IsAutoSize(int axis) const { return axis == 0 ? _autoWidth : _autoHeight; }
  void SetAutoSize(int axis, bool isAuto) { (axis == 0 ? _autoWidth : _autoHeight) = isAuto; }
  /// Whether the template gave an anchor, which takes the rectangle out of its parent's row, column or grid.
  bool HasOwnAnchor() const { return _hasOwnAnchor; }
  Insets Margin() const { return _margin; }

  // For layouts. Unlike the setters, which give the rectangle a size of its own, these leave `IsAutoSize` alone.
  void DriveSize(Vector2 size);
  /// `topLeft` is measured from the parent's top left corner, with y down.
  void Drive(Vector2 topLeft, Vector2 size);

  /// Makes `listener` the one function that hears of every rectangle that changes size.
  struct ResizeListener {
    explicit ResizeListener(void (*listener)(RectTransform&, Vector2 formerSize));
  };

  Placement WorldPlacement() const override;
  void SetWorldPlacement(const Placement& placement) override;
  bool ReadAttribute(std::string_view name, std::string_view value) override;

 private:
  struct Wishes;

  void Reattach() override;

  Vector2 _anchorMin{0, 0};
  Vector2 _anchorMax{1, 1};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta;
  Insets _margin;
  bool _autoWidth = true;
  bool _autoHeight = true;
  bool _hasOwnAnchor = false;
  Rect _rect;
  /// What a template has asked for so far.
  std::unique_ptr<Wishes> _wishes;
};

}  // namespace Engine
