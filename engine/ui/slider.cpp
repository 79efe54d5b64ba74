/*
 * Keeps a slider's number and a progress bar's share, and draws both by moving anchors along a
 * track. Every change of the slider's value goes through Set, which limits it, places fill and
 * handle, and then publishes. A press stores the grip, and drags and taps follow the pointer less
 * that grip. The progress bar uses the same anchor helper, with a change counter that lets a newer
 * value end a running fill.
 */
#include "engine/ui/slider.h"

#include "engine/animation/ease.h"
#include "engine/async/waits.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

REGISTER(Slider, _value, _minValue, _maxValue, _wholeNumbers, _direction, _sliderFill, _sliderHandle);
REGISTER(ProgressBar, _value, _direction, _progressFill);

namespace {

bool IsReversed(TrackDirection direction) {
  return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

}  // namespace

void SpanTrack(RectTransform& rect, TrackDirection direction, float from, float to) {
  Vector2 min = rect.AnchorMin();
  Vector2 max = rect.AnchorMax();
  // A reversed track mirrors the stretch: 0 to 0.3 from right to left gives anchors 0.7 to 1.
  // Anchors on the other axis stay as they were.
  min[AxisOf(direction)] = IsReversed(direction) ? 1 - to : from;
  max[AxisOf(direction)] = IsReversed(direction) ? 1 - from : to;
  if (min != rect.AnchorMin() || max != rect.AnchorMax()) rect.SetAnchors(min, max);
}

float ShareOfTrack(const RectTransform& track, TrackDirection direction, const PointerEvent& event) {
  const int axis = AxisOf(direction);
  // The divisor is at least 1, so a track without size causes no division by zero.
  const float share = (event.PositionIn(track) - track.GetRect().Min())[axis] / std::max(track.Size()[axis], 1.0f);
  return IsReversed(direction) ? 1 - share : share;
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Setting the old value again brings it into the new range: 8 in a range of 0 to 5 becomes 5.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  _wholeNumbers = wholeNumbers;
  Set(_value, true);
}

// The value moves only on a drag or a tap, so a swipe that starts on the slider can still scroll the list around it.
void Slider::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  const bool isOnHandle = _sliderHandle && _sliderHandle->GetRect().Contains(event.PositionIn(*_sliderHandle));
  // A handle at 0.5 taken at 0.53 gives a grip of 0.03. Follow subtracts it, so the handle does
  // not jump to the pointer.
  _grip = isOnHandle ? ShareOfTrack(Track(), _direction, event) - NormalizedValue() : 0;
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Base::OnPointerUp(event);
  // A tap is left to OnPointerClick, which ignores drags, so one gesture reports one release.
  if (event.IsDragging && _isSliding) _releases.OnNext(_value);
  _isSliding = false;
}

void Slider::OnPointerClick(const PointerEvent& event) {
  if (event.IsDragging || !IsInteractable()) return;
  Follow(event);
  _releases.OnNext(_value);
}

bool Slider::WantsDrag(const PointerEvent& event) const {
  return IsInteractable() && event.MainAxis() == AxisOf(_direction);
}

void Slider::OnDrag(const PointerEvent& event) {
  _isSliding = IsInteractable();
  if (_isSliding) Follow(event);
}

void Slider::OnFieldsChanged() {
  Base::OnFieldsChanged();
  Set(_value, false);
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) value = _minValue;
  // Clamping comes after rounding, so the limits win: with a maximum of 2.5, 2.6 rounds to 3 and
  // ends as 2.5.
  _value = Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
  const float share = NormalizedValue();
  if (_sliderFill) SpanTrack(*_sliderFill, _direction, 0, share);
  if (_sliderHandle) SpanTrack(*_sliderHandle, _direction, share, share);
  if (notify) {
    _values.SetValue(_value);
  } else {
    _values.SetValueWithoutNotify(_value);
  }
}

void Slider::Follow(const PointerEvent& event) {
  Set(Lerp(_minValue, _maxValue, ShareOfTrack(Track(), _direction, event) - _grip), true);
}

const RectTransform& Slider::Track() const {
  const Ref<RectTransform> part = _sliderHandle ? _sliderHandle : _sliderFill;
  return part ? *part->GetGameObject()->Parent()->GetRectTransform() : *GetRectTransform();
}

void ProgressBar::SetValue(float share) {
  ++_changes;
  Show(share);
}

Task<> ProgressBar::FillToAsync(float share, float seconds) {
  const int change = ++_changes;
  const float from = _value;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
    Show(Lerp(from, share, Evaluate(Ease::OutQuad, elapsed / seconds)));
    co_await NextFrame(DestroyToken());
    // SetValue or a later fill has raised the counter during the wait, so this fill stops before
    // it overwrites the newer value.
    if (change != _changes) co_return;
  }
  // Lands exactly on the share, and at once when the duration is zero.
  Show(share);
}

void ProgressBar::Show(float share) {
  _value = share > 0 ? std::min(share, 1.0f) : 0;
  if (!_progressFill) return;
  SpanTrack(*_progressFill, _direction, 0, _value);
  _progressFill->SetActive(_value > 0);
}

}  // namespace Engine
