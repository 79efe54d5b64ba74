/*
 * Swells a pressed control about its centre and shrinks it back on release. Scale notes the
 * resting pivot and scale, RevertScale returns to them, and _isPopped pairs the two calls.
 */
#include "game/ui/widgets/tap_scale_animation.h"

#include "engine/scene/rect_transform.h"

namespace Game {
namespace {

constexpr float PoppedScale = 1.1f;
constexpr float PopSeconds = 0.08f;
constexpr float LongestPoppingSide = 480;

}  // namespace

bool TapScaleAnimation::SuitsTarget() const {
  const Vector2 size = _targetSelectableUI.GetRectTransform()->Size();
  return std::max(size.x, size.y) <= LongestPoppingSide;
}

void TapScaleAnimation::Scale() {
  if (_isPopped || !_targetSelectableUI.IsInteractable()) return;
  // Ends a shrink still running, or its half-way scale would be noted as the resting one.
  _tween.Complete();

  // Read at each press, because the control may have been mid-entrance when it started.
  RectTransform* rect = _targetSelectableUI.GetRectTransform();
  _defaultPivot = rect->Pivot();
  _defaultScale = rect->LocalScale();
  _isPopped = true;
  MovePivot(Vector2::Half);
  _tween = Tween::Scale(rect, _defaultScale * PoppedScale, PopSeconds).SetUnscaled();
}

void TapScaleAnimation::RevertScale() {
  if (!std::exchange(_isPopped, false)) return;
  _tween.Complete();
  // The pivot goes back only after the shrink, which must run about the centre too.
  _tween = Tween::Scale(&_targetSelectableUI, _defaultScale, PopSeconds).SetUnscaled().OnComplete([this] {
    MovePivot(_defaultPivot);
  });
}

void TapScaleAnimation::MovePivot(Vector2 pivot) {
  RectTransform* rect = _targetSelectableUI.GetRectTransform();
  if (rect->Pivot() == pivot) return;
  // From pivot (0, 0) to the middle of an unscaled 200 by 100 rectangle the shift is (100, 50).
  const Vector2 shift = (pivot - rect->Pivot()) * rect->Size() * rect->LocalScale().XY();
  const Vector3 position = rect->LocalPosition() + rect->LocalRotation() * ToVector3(shift);
  rect->SetPivot(pivot);
  rect->SetLocalPosition(position);
}

}  // namespace Game
