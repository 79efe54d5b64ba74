#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace Game {

/// Whether a pointer is the first finger or the mouse. Controls answer no other.
inline bool IsPrimaryPointer(const PointerEvent& event) { return event.PointerId < 1; }

/// The pop of a pressed control: it swells about its centre until it is released. A member of that control.
class TapScaleAnimation {
 public:
  explicit TapScaleAnimation(Selectable& target) : _targetSelectableUI(target) {}

  /// Rows, banners and touch shields would sweep over their neighbours, so they pop only if their layout says so.
  bool SuitsTarget() const;
  void Scale();
  void RevertScale();

 private:
  /// Leaves the rectangle where it is on the screen.
  void MovePivot(Vector2 pivot);

  Selectable& _targetSelectableUI;
  Vector2 _defaultPivot;
  Vector3 _defaultScale;
  bool _isPopped = false;
  Tween _tween;
};

}  // namespace Game
