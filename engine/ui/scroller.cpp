/*
 * Keeps a position counted in items and publishes it, along with the item a motion is heading for.
 * Drags and direct sets write it through MoveTo, while releases and wheel notches go through
 * Settle, which picks a resting place and starts GlideAsync. A glide runs only while _glideNumber
 * keeps the value it started with, so StopGliding ends it by raising that counter before another
 * motion takes over.
 */
#include "engine/ui/scroller.h"

#include "engine/async/waits.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/scrollbar.h"

namespace Engine {

REGISTER(Scroller, _direction, _pitch, _loop, _snap, _paging, _scrollerBar);

namespace {

constexpr float ShortestSettle = 0.25f;
constexpr float LongestSettle = 0.9f;
constexpr float SettleSecondsPerItem = 0.07f;
/// Lists that snap brake harder than free ones, so that a flick is easy to aim.
constexpr float DecelerationRate = 0.01f;

}  // namespace

void Scroller::SetPosition(float position) {
  StopGliding();
  MoveTo(position);
}

void Scroller::ScrollTo(float position, float seconds, Ease ease, std::function<void()> onComplete) {
  StopGliding();
  // The remainder is the shorter signed way round: from 9 to 1 among 10 items it is 2, so the
  // target becomes 11 and the position runs on past the end.
  if (_loop && _totalCount > 0)
    position = _position + std::remainder(position - _position, static_cast<float>(_totalCount));
  position -= Physics().Overshoot(position);
  GlideAsync(position, seconds, ease, std::move(onComplete)).Forget();
}

void Scroller::JumpTo(int index) {
  if (index < 0 || index >= _totalCount) {
    throw OutOfRangeError("There is no item " + std::to_string(index) + " among " + std::to_string(_totalCount));
  }
  _selections.OnNext(index);
  SetPosition(static_cast<float>(index));
}

int Scroller::IndexAt(float position) const {
  if (_totalCount <= 0) return 0;
  const auto nearest = static_cast<int>(std::lrint(position));
  // The second modulo handles negative positions: -1 among 10 items gives -1, then 9.
  return _loop ? (nearest % _totalCount + _totalCount) % _totalCount : Clamp(nearest, 0, _totalCount - 1);
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  StopGliding();
  _isDragging = true;
  _dragPointer = event.PointerId;
  // The item nearest to the start, from which OnEndDrag measures the one-item limit of paging.
  _dragStart = std::nearbyint(_position);
  _velocity = _dragTravel = 0;
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (!_isDragging || event.PointerId != _dragPointer) return;
  const RectTransform& rect = *GetRectTransform();
  const Vector2 delta = event.DeltaIn(rect);
  // Moving a finger left or up leads to later items.
  const float travel = (Axis() == 0 ? -delta.x : delta.y) / Pitch();
  _dragTravel += travel;
  MoveTo(Physics().Resist(Physics().Unresist(_position) + travel));
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (event.PointerId != _dragPointer || !std::exchange(_isDragging, false)) return;
  const float wanted = _position + Physics().CoastDistance(_velocity);
  Settle(_paging ? Clamp(wanted, _dragStart - 1, _dragStart + 1) : wanted);
}

void Scroller::OnScroll(const PointerEvent& event) {
  _wheelNotches += event.ScrollDelta.x - event.ScrollDelta.y;
  // Only whole notches move; the fraction waits for the next event. 0.4 and then 0.7 move one item
  // and keep 0.1.
  const float items = std::trunc(_wheelNotches);
  _wheelNotches -= items;
  // Counting from the target of a running glide lets quick notches add up.
  if (items != 0 && !_isDragging) Settle((_isGliding ? _target : _position) + items);
}

void Scroller::Awake() {
  HitArea::Ensure(*GetGameObject());
  if (!_scrollerBar) return;
  _scrollerBar->OnChange().Subscribe(this, [this](float value) {
    const float wanted = value * static_cast<float>(std::max(_totalCount - 1, 0));
    SetPosition(_snap ? std::nearbyint(wanted) : wanted);
  });
}

float Scroller::Pitch() const { return std::max(_pitch > 0 ? _pitch : GetRectTransform()->Size()[Axis()], 1.0f); }

void Scroller::Update() {
  if (_isDragging) _velocity = TrackVelocity(_velocity, std::exchange(_dragTravel, 0), Time::UnscaledDeltaTime());
}

void Scroller::OnDisable() {
  // A drag cut off here gets no settling from OnEndDrag, as the flag is already down.
  if (std::exchange(_isDragging, false)) Settle(_position);
}

ScrollPhysics Scroller::Physics() const {
  return {.Max = static_cast<float>(std::max(_totalCount - 1, 0)),
          .Movement = _loop ? ScrollMovement::Unrestricted : ScrollMovement::Elastic,
          .DecelerationRate = DecelerationRate};
}

void Scroller::MoveTo(float position) {
  _position = position;
  if (_scrollerBar && _totalCount > 1) {
    const auto count = static_cast<float>(_totalCount);
    // The half-item shift keeps a loop's bar near the start just before item 0: among 10 items,
    // 9.8 becomes -0.2, which the bar clamps to 0.
    _scrollerBar->SetValueWithoutNotify((_loop ? Repeat(position + 0.5f, count) - 0.5f : position) / (count - 1));
  }
  _positions.OnNext(position);
}

void Scroller::Settle(float wanted) {
  StopGliding();
  wanted -= Physics().Overshoot(wanted);
  if (_snap) wanted = std::nearbyint(wanted);
  // Five items take 0.25 + 0.35 = 0.6 seconds; beyond about nine the upper limit holds.
  const float seconds = std::min(ShortestSettle + SettleSecondsPerItem * std::abs(wanted - _position), LongestSettle);
  GlideAsync(wanted, seconds, Ease::OutCubic, {}).Forget();
}

Task<> Scroller::GlideAsync(float target, float seconds, Ease ease, std::function<void()> onComplete) {
  const int glide = _glideNumber;
  const float start = _position;
  _target = target;
  _isGliding = true;
  // A listener may start another motion here; the loop's condition then ends this glide before it
  // moves anything.
  _selections.OnNext(IndexAt(target));
  for (float elapsed = 0; glide == _glideNumber;) {
    if (elapsed >= seconds) {
      // Lowered before the calls below, so that a glide started from a listener or from onComplete
      // keeps its own flag. A duration of zero gets here without waiting for a frame.
      _isGliding = false;
      MoveTo(target);
      if (onComplete) onComplete();
      co_return;
    }
    if (elapsed > 0) MoveTo(LerpUnclamped(start, target, Evaluate(ease, elapsed / seconds)));
    co_await NextFrame(DestroyToken());
    elapsed += Time::UnscaledDeltaTime();
  }
}

void Scroller::StopGliding() {
  ++_glideNumber;
  _isGliding = false;
}

}  // namespace Engine
