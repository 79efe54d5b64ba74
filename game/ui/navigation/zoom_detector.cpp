/*
 * Keeps two scales: the target `_currentZoom`, and the content's own, which `Update` eases toward
 * it. Zooming about a point works by moving the content's pivot there, since scaling leaves the
 * pivot in place. Whenever the content's scale is set, `KeepCovering` follows and closes gaps at
 * the view's edges.
 */
#include "game/ui/navigation/zoom_detector.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/render/hit_test.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/display/screen_utility.h"

namespace Game {

REGISTER(ZoomDetector, _zoomContent, _scrollRect, _maxZoom, _zoomLerpSpeed);

namespace {

/// For an inch of pinch, or a notch of the wheel.
constexpr float ZoomStep = 0.3f;
/// Inches in a frame; less is a finger's tremble.
constexpr float LeastPinch = 0.05f;
constexpr float SettledWithin = 0.001f;

}  // namespace

void ZoomDetector::ZoomTo(float rate, float seconds, float delay) {
  CancelZoomTo();
  if (seconds < 0) {
    // At once: were the map left to grow into the zoom, it would be pushed to cover the view at each smaller step on
    // the way, and end away from where it was put.
    SetTarget(rate);
    _zoomContent->SetLocalScale(_currentZoom);
    return KeepCovering();
  }
  // Limited beforehand, so that the tween spends its whole time moving and doesn't wait at a limit
  // for its end.
  const float target = std::max(MinZoom(), std::min(rate, _maxZoom));
  _zoomTo = Tween::Value(this, _currentZoom, target, seconds, [this](float zoom) { SetTarget(zoom); }).SetDelay(delay);
}

void ZoomDetector::ResetZoom() {
  CancelZoomTo();
  _currentZoom = MinZoom();
  _zoomContent->SetPivot({0, 0});
  _zoomContent->SetLocalScale(_currentZoom);
  KeepCovering();
}

void ZoomDetector::Start() {
  _scrollRect->OnDragged().AsUnit().Merge(_onStartZoom).Subscribe(this, [this] { CancelZoomTo(); });
  // Whoever has shown a map before the first frame may have begun to move it too.
  if (_currentZoom == 0) ResetZoom();
}

void ZoomDetector::Update() {
  FollowPinch();
  const float scale = _zoomContent->LocalScale().x;
  if (std::abs(scale - _currentZoom) <= SettledWithin) return;
  // At a speed of 2, a frame of 0.1 seconds covers 0.2 of the gap; the clamp keeps a frame longer
  // than half a second from overshooting.
  _zoomContent->SetLocalScale(Lerp(scale, _currentZoom, Clamp01(_zoomLerpSpeed * Time::DeltaTime())));
  KeepCovering();
}

void ZoomDetector::OnRectChanged() {
  // A new size changes `MinZoom`, so the target is limited again. 0 means that no zoom has been
  // set yet.
  if (_currentZoom > 0) SetTarget(_currentZoom);
}

void ZoomDetector::OnScroll(const PointerEvent& event) {
  if (!_isEnabled) return;
  _onStartZoom.OnNext();
  if (event.ScrollDelta.y == 0) return;
  SetTarget(_currentZoom + ZoomStep * event.ScrollDelta.y);
  MovePivotTo(event.Position);
}

void ZoomDetector::FollowPinch() {
  const Array<Touch>& touches = Input::Touches();
  // Comes before the check for being enabled, so that scrolling returns even if zooming was turned
  // off during a pinch.
  if (touches.Count() < 2) return SetPinching(false);
  if (!_isEnabled) return;
  const Touch& first = touches[0];
  const Touch& second = touches[1];
  if (!_isPinching) {
    _onStartZoom.OnNext();
    SetPinching(true);
    MovePivotTo((first.Position + second.Position) / 2);
  }
  const float before = Distance(first.Position - first.DeltaPosition, second.Position - second.DeltaPosition);
  const float inches = (Distance(first.Position, second.Position) - before) / ScreenUtility::DPI();
  // At 160 DPI, fingers that go from 400 to 480 pixels apart make 0.5 inches, which adds 0.15.
  if (std::abs(inches) >= LeastPinch) SetTarget(_currentZoom + ZoomStep * inches);
}

void ZoomDetector::SetPinching(bool isPinching) {
  if (std::exchange(_isPinching, isPinching) == isPinching) return;
  _scrollRect->SetHorizontal(!isPinching);
  _scrollRect->SetVertical(!isPinching);
}

// The lower limit is applied last and wins if covering the view takes more than `_maxZoom`.
void ZoomDetector::SetTarget(float zoom) { _currentZoom = std::max(MinZoom(), std::min(zoom, _maxZoom)); }

void ZoomDetector::MovePivotTo(Vector2 screenPoint) {
  const auto offset = ScreenToLocalPoint(*_zoomContent, screenPoint);
  if (!offset) return;
  // The position makes up for the new pivot, so nothing jumps: in content 1000 wide at scale 1.5,
  // an offset of 100 moves the pivot by 0.1 and the position by 150.
  _zoomContent->SetPivot(_zoomContent->Pivot() + *offset / _zoomContent->Size());
  _zoomContent->SetAnchoredPosition(_zoomContent->AnchoredPosition() + *offset * _zoomContent->LocalScale().x);
}

void ZoomDetector::KeepCovering() {
  const Rect view = _scrollRect->Viewport()->GetRect();
  const Vector2 origin = _zoomContent->LocalPosition().XY();
  const float scale = _zoomContent->LocalScale().x;
  // The uncovered strip at the left and bottom, and below it the one at the right and top; 0 where
  // the content reaches the edge.
  const Vector2 gapBefore = Max(origin + _zoomContent->GetRect().Min() * scale - view.Min(), Vector2{});
  const Vector2 gapAfter = Max(view.Max() - origin - _zoomContent->GetRect().Max() * scale, Vector2{});
  _zoomContent->SetAnchoredPosition(_zoomContent->AnchoredPosition() + gapAfter - gapBefore);
}

float ZoomDetector::MinZoom() const {
  const Vector2 ratio = _scrollRect->Viewport()->Size() / Max(_zoomContent->Size(), Vector2{1, 1});
  // The larger ratio covers both axes: a view of 800 by 600 over content of 1000 by 1000 needs
  // 0.8.
  return std::max(ratio.x, ratio.y);
}

}  // namespace Game
