/*
 * Measures a drag from where the press began, in inches so that the threshold doesn't depend on
 * the screen's density. `_isInvoked` holds back further swipes, and the push, until the next
 * press.
 */
#include "game/ui/navigation/swipe_detector.h"

#include "engine/ui/hit_area.h"
#include "game/app/display/screen_utility.h"

namespace Game {

REGISTER(SwipeDetector, _threshold);

void SwipeDetector::Awake() { HitArea::Ensure(*GetGameObject()); }

void SwipeDetector::OnPointerUp(const PointerEvent& event) {
  if (!_isInvoked && !event.IsDragging) _onPush.OnNext();
}

void SwipeDetector::OnDrag(const PointerEvent& event) {
  using enum Direction;
  const Vector2 inches = (event.Position - event.PressPosition) / ScreenUtility::DPI();
  const bool isVertical = std::abs(inches.y) > _threshold;
  if (_isInvoked || (!isVertical && std::abs(inches.x) <= _threshold)) return;
  _isInvoked = true;
  // With a threshold of 1, a drag of (1.5, -1.2) is `Down`.
  _onSwipe.OnNext(isVertical ? (inches.y > 0 ? Up : Down) : (inches.x > 0 ? Right : Left));
}

}  // namespace Game
