#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// One finger, or the mouse, as the UI sees it. Positions are screen pixels from the lower left corner.
struct PointerEvent {
  static constexpr int MouseId = -1;

  /// Fingers count from 0.
  int PointerId = 0;
  Vector2 Position;
  /// Since the last frame.
  Vector2 Delta;
  Vector2 PressPosition;
  /// Notches of the wheel.
  Vector2 ScrollDelta;
  bool IsDragging = false;
  /// The topmost object under the pointer, if any.
  Ref<GameObject> Target;

  /// `Position` in a rectangle's own space.
  Vector2 PositionIn(const RectTransform& rect) const;
  Vector2 DeltaIn(const RectTransform& rect) const;
  /// The axis (0 is x) along which the pointer has mostly moved since the press.
  int MainAxis() const;
};

// A component receives pointer events by implementing these. An event starts at the topmost raycast target under the
// pointer and goes up the tree to the first object with an enabled handler of its kind.

/// Every down is followed by an up, and then by a click if the pointer lifted on the same object without dragging
/// something else. When another object takes the drag, the up comes at once, with `IsDragging` set.
class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
  virtual void OnPointerClick(const PointerEvent& event) {}

 protected:
  ~IPressHandler() = default;
};

/// Told to every object on the way up. A pointer is over something only while it is down.
class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}

 protected:
  ~IHoverHandler() = default;
};

/// The drag goes to the nearest object that wants it, or else to the nearest, so views on different axes nest.
class IDragHandler {
 public:
  /// Told to every handler above a press. True keeps the press from buttons, as when it catches a coasting list.
  virtual bool OnTouched(const PointerEvent& event) { return false; }
  virtual bool WantsDrag(const PointerEvent& event) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

 protected:
  ~IDragHandler() = default;
};

/// Takes the mouse wheel.
class IWheelHandler {
 public:
  virtual bool WantsWheel(const PointerEvent& event) const { return true; }
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace Engine
