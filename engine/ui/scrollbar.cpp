/*
 * Converts between a value from 0 to 1 and the span its handle covers on the track. OnTouched
 * notes where the handle was taken, OnDrag turns the pointer's place into a value using that grip,
 * and Show lays out the handle.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/rect_transform.h"

namespace Engine {

REGISTER(Scrollbar, _value, _handleSize, _direction, _scrollbarHandle);

namespace {

constexpr float ShortestHandle = 48;

}  // namespace

void Scrollbar::SetValue(float value) {
  SetValueWithoutNotify(value);
  _changes.OnNext(_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  Show();
}

void Scrollbar::SetSize(float share) {
  _handleSize = Clamp01(share);
  Show();
}

bool Scrollbar::OnTouched(const PointerEvent& event) {
  const float grip = ShareOfTrack(Track(), _direction, event) - _value * (1 - HandleShare());
  // A touch beside the handle holds it by its middle, so the first drag centres it on the pointer.
  _grip = grip >= 0 && grip <= HandleShare() ? grip : HandleShare() / 2;
  return false;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const float travel = 1 - HandleShare();
  // With a handle share of 0.2, a pointer at 0.5 and a grip of 0.1 give 0.4 / 0.8 = 0.5. A handle
  // that fills the track leaves no travel to divide by.
  if (IsInteractable() && travel > 0) SetValue((ShareOfTrack(Track(), _direction, event) - _grip) / travel);
}

void Scrollbar::OnFieldsChanged() {
  Base::OnFieldsChanged();
  Show();
}

const RectTransform& Scrollbar::Track() const {
  return *_scrollbarHandle->GetGameObject()->Parent()->GetRectTransform();
}

float Scrollbar::HandleShare() const {
  const float length = Track().Size()[AxisOf(_direction)];
  return length > ShortestHandle ? std::max(_handleSize, ShortestHandle / length) : _handleSize;
}

void Scrollbar::Show() {
  if (!_scrollbarHandle) return;
  const float start = _value * (1 - HandleShare());
  SpanTrack(*_scrollbarHandle, _direction, start, start + HandleShare());
}

}  // namespace Engine
