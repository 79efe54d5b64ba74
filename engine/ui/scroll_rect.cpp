/*
 * Scrolls by rewriting the content's anchored position one axis at a time. Drags write the offset
 * as they arrive and record their travel, while the wheel only queues travel. LateUpdate then has
 * Advance turn drag travel into a speed, play out the wheel, or coast. After that it compares the
 * content and viewport rectangles with the last reported ones to refresh the bars and notify
 * listeners. ScrollViewport is the layout half, giving the content the size from which Physics
 * derives the range.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/async/time.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/scrollbar.h"

namespace Engine {

REGISTER(ScrollRect, _scrollContent, _horizontalBar, _verticalBar, _horizontal, _vertical, _movement, _inertia, _wheel,
         _scrollbar);
REGISTER(ScrollViewport);

namespace {

constexpr float WheelStep = 120;
/// Seconds in which a turn of the wheel is mostly carried out.
constexpr float WheelLag = 0.05f;
/// A touch on content that moves faster than this only stops it.
constexpr float CatchSpeed = 200;
/// Less than this is rounding, not something to scroll to.
constexpr float Slack = 0.01f;

}  // namespace

Ref<RectTransform> ScrollRect::Viewport() const {
  return _scrollContent->GetGameObject()->Parent()->GetRectTransform();
}

Vector2 ScrollRect::NormalizedPosition() const {
  Layout::Flush();
  Vector2 position;
  for (const int axis : {0, 1}) {
    const ScrollPhysics physics = Physics(axis);
    const float range = physics.Max - physics.Min;
    // Only content longer than the window has a range, and its Min is then 0, so no subtraction is
    // needed: content of 1000 in a window of 300 at offset 350 gives 350 / 700 = 0.5. Without a
    // range the pivot stands in for a division by zero.
    position[axis] = range > Slack ? Offset()[axis] / range : _scrollContent->Pivot()[axis];
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalized(axis, position[axis]);
}

namespace {

/// How far a rectangle's lower left and upper right corners lie beyond the viewport's, in the viewport's space.
std::pair<Vector2, Vector2> Beyond(const RectTransform& viewport, const RectTransform& target) {
  const auto corners = target.WorldCorners();
  return {viewport.InverseTransformPoint(corners[0]).XY() - viewport.GetRect().Min(),
          viewport.InverseTransformPoint(corners[2]).XY() - viewport.GetRect().Max()};
}

}  // namespace

void ScrollRect::ScrollIntoView(const RectTransform& target) {
  Layout::Flush();
  const auto [before, beyond] = Beyond(*Viewport(), target);
  // A negative `before` sticks out at the left or bottom and a positive `beyond` at the right or
  // top; other signs mean that side is already visible and add nothing. A target from -30 to 50 in
  // a view from 0 to 100 gives a shift of -30.
  ScrollWithin(
      {std::min(before.x, 0.0f) + std::max(beyond.x, 0.0f), std::min(before.y, 0.0f) + std::max(beyond.y, 0.0f)});
}

void ScrollRect::ScrollToStart(const RectTransform& target) {
  Layout::Flush();
  const auto [before, beyond] = Beyond(*Viewport(), target);
  // Both signs count here, so a target that is already visible still moves until its left and top
  // edges meet the viewport's.
  ScrollWithin({before.x, beyond.y});
}

void ScrollRect::ScrollWithin(Vector2 shift) {
  StopMovement();
  for (const int axis : {0, 1}) {
    const float wanted = Offset()[axis] + shift[axis];
    // Taking off the overshoot lands on the nearer end: 750 wanted with a Max of 700 is 50 too far
    // and becomes 700.
    if (Scrolls(axis)) SetOffset(axis, wanted - Physics(axis).Overshoot(wanted));
  }
}

bool ScrollRect::ReadAttribute(std::string_view name, std::string_view value) {
  if (name != "direction") return false;
  // Both flags come from the one value, so "horizontal" also switches off vertical scrolling,
  // which is on by default.
  _horizontal = value == "horizontal" || value == "both";
  _vertical = value == "vertical" || value == "both";
  if (!_horizontal && !_vertical) throw FormatError("expected vertical, horizontal or both");
  return true;
}

bool ScrollRect::OnTouched(const PointerEvent&) {
  // Has to be read before StopMovement clears the velocity.
  const bool wasCoasting = !IsDragging() && _velocity.Magnitude() > CatchSpeed;
  StopMovement();
  return wasCoasting;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) { _dragPointer = event.PointerId; }

void ScrollRect::OnDrag(const PointerEvent& event) {
  // OnDisable or the owner's OnEndDrag may have cleared the pointer while another finger is still
  // dragging; the next one to move then takes over. Moves of a pointer that is not the owner are
  // ignored.
  if (!_dragPointer) _dragPointer = event.PointerId;
  if (_dragPointer != event.PointerId) return;
  const Vector2 travel = -event.DeltaIn(*Viewport());
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const ScrollPhysics physics = Physics(axis);
    const float from = Offset()[axis];
    // Travel is added to the unstretched position. Resisting an offset that is already resisted
    // would dampen it again with each event.
    const float to = physics.Resist(physics.Unresist(from) + travel[axis]);
    SetOffset(axis, to);
    // Adds up what was really shown, since several events can arrive in one frame.
    _dragTravel[axis] += to - from;
  }
  _drags.OnNext(event);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (_dragPointer == event.PointerId) _dragPointer.reset();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  // The wheel may have come for another handler on the same object.
  if (!_wheel) return;
  Vector2 notches = event.ScrollDelta;
  // A view that cannot move vertically spends the vertical notches sideways: (0, -1), which would
  // lower the view, becomes (1, 0) and moves it right.
  if (!CanMove(1)) notches = {notches.x - notches.y, 0};
  // Advance handles the wheel before coasting, so a velocity left here would resume once the wheel
  // travel had run out.
  _velocity = {};
  _wheelTravel += notches * WheelStep;
}

void ScrollRect::Awake() {
  HitArea::Ensure(*GetGameObject());
  if (_horizontalBar) _horizontalBar->OnChange().Subscribe(this, [this](float value) { SetNormalized(0, value); });
  if (_verticalBar) _verticalBar->OnChange().Subscribe(this, [this](float value) { SetNormalized(1, value); });
}

void ScrollRect::OnDisable() {
  // IsDragging would otherwise stay true and keep Advance from coasting after the view is enabled
  // again.
  _dragPointer.reset();
  StopMovement();
}

void ScrollRect::LateUpdate() {
  Layout::Flush();
  for (const int axis : {0, 1}) Advance(axis, Time::UnscaledDeltaTime());
  // Cleared once both axes have used it, because TrackVelocity needs the travel of a single frame.
  _dragTravel = {};

  const Rect content = ContentBounds();
  const Rect view = Viewport()->GetRect();
  if (content == _reportedContent && view == _reportedView) return;
  // Stored before listeners run, so content that a listener moves differs again in the next
  // frame's comparison and is reported then.
  _reportedContent = content;
  _reportedView = view;
  ShowBar(0, _horizontalBar);
  ShowBar(1, _verticalBar);
  _moves.OnNext(NormalizedPosition());
}

bool ScrollRect::CanMove(int axis) const {
  const ScrollPhysics physics = Physics(axis);
  return Scrolls(axis) && (physics.Max - physics.Min > Slack || _movement == ScrollMovement::Unrestricted);
}

Rect ScrollRect::ContentBounds() const {
  const Vector2 origin = _scrollContent->LocalPosition().XY();
  const Vector2 scale = _scrollContent->LocalScale().XY();
  return Rect::FromMinMax(origin + _scrollContent->GetRect().Min() * scale,
                          origin + _scrollContent->GetRect().Max() * scale);
}

Vector2 ScrollRect::Offset() const { return Viewport()->GetRect().Min() - ContentBounds().Min(); }

void ScrollRect::SetOffset(int axis, float offset) {
  Vector2 position = _scrollContent->AnchoredPosition();
  // Works by difference, whatever the anchors are: going from offset 200 to 250 lowers the
  // anchored position by 50, as the content moves against the viewport.
  position[axis] -= offset - Offset()[axis];
  _scrollContent->SetAnchoredPosition(position);
}

ScrollPhysics ScrollRect::Physics(int axis) const {
  const float window = Viewport()->Size()[axis];
  const float excess = ContentBounds().Size()[axis] - window;
  // Content that is smaller than the viewport rests on the side of its pivot.
  const float min = std::min(excess, 0.0f) * _scrollContent->Pivot()[axis];
  // Shorter content has Min equal to Max and so a single resting place: 200 in a window of 300
  // with a pivot of 1 rests at -100, its far edge on the viewport's. Longer content runs from 0 to
  // its excess.
  return {.Min = min, .Max = excess > 0 ? excess : min, .Window = window, .Movement = _movement, .Inertia = _inertia};
}

void ScrollRect::SetNormalized(int axis, float position) {
  Layout::Flush();
  const ScrollPhysics physics = Physics(axis);
  SetOffset(axis, LerpUnclamped(physics.Min, physics.Max, position));
  _velocity[axis] = _wheelTravel[axis] = 0;
}

void ScrollRect::Advance(int axis, float deltaTime) {
  float& velocity = _velocity[axis];
  if (!Scrolls(axis)) {
    velocity = _wheelTravel[axis] = 0;
    return;
  }
  // OnDrag has already moved the content, so only the speed for the later release is estimated
  // here.
  if (IsDragging()) {
    velocity = TrackVelocity(velocity, _dragTravel[axis], deltaTime);
    return;
  }
  const ScrollPhysics physics = Physics(axis);
  float offset = Offset()[axis];
  if (float& wheel = _wheelTravel[axis]; wheel != 0) {
    // The exponential share gives the same result however time is cut into frames: after 0.05
    // seconds about 63% is done, 76 of 120 units. It would never quite reach zero, so the last
    // unit is taken in one step.
    const float step = std::abs(wheel) < 1 ? wheel : wheel * (1 - std::exp(-deltaTime / WheelLag));
    const float overshoot = physics.Overshoot(offset + step);
    offset += step - overshoot;
    // Travel that runs into an end is dropped, or the view would keep pushing against it.
    wheel = overshoot == 0 ? wheel - step : 0;
  } else if (velocity != 0 || std::abs(physics.Overshoot(offset)) > Slack) {
    physics.Step(offset, velocity, deltaTime);
  }
  SetOffset(axis, offset);
}

void ScrollRect::ShowBar(int axis, const Ref<Scrollbar>& bar) {
  if (!bar) return;
  bar->SetActive(_scrollbar && CanMove(axis));
  const ScrollPhysics physics = Physics(axis);
  // Stretching past an end shortens the handle: a window of 300 on content of 1000 shows 0.3, but
  // 0.24 when overshot by 60.
  const float shown = physics.Window - std::abs(physics.Overshoot(Offset()[axis]));
  bar->SetSize(shown / std::max(ContentBounds().Size()[axis], 1.0f));
  // A notifying call would come back through the bar's subscription to SetNormalized, which stops
  // the motion on that axis.
  bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
}

float ScrollViewport::PreferredWidth() const {
  return Layout::PreferredWidth(*GetComponentInParent<ScrollRect>()->Content()->GetGameObject());
}

float ScrollViewport::PreferredHeight(float width) const {
  const auto scroll = GetComponentInParent<ScrollRect>();
  // Height is asked for at the width Arrange will use, which may exceed the viewport's when the
  // content scrolls sideways or has a width of its own.
  if (scroll->Horizontal() || !scroll->Content()->IsAutoSize(0)) width = std::max(width, PreferredWidth());
  return Layout::PreferredHeight(*scroll->Content()->GetGameObject(), width);
}

void ScrollViewport::Arrange() {
  const auto scroll = GetComponentInParent<ScrollRect>();
  RectTransform& content = *scroll->Content();
  const Vector2 view = GetRectTransform()->Size();
  Vector2 size = content.Size();
  // Width comes first because the preferred height depends on it. An axis that is not auto-sized
  // keeps its size.
  if (content.IsAutoSize(0)) size.x = scroll->Horizontal() ? std::max(view.x, PreferredWidth()) : view.x;
  if (content.IsAutoSize(1)) size.y = scroll->Vertical() ? std::max(view.y, PreferredHeight(size.x)) : view.y;
  content.DriveSize(size);
}

}  // namespace Engine
