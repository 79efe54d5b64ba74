/*
 * Slides a window between the place it has at `Awake` and one shifted by its own size, with the
 * arrow and the shade changing alongside. `_isOpen` changes only when the sequence completes, so
 * every entry point first completes a running one and then reads it.
 */
#include "game/ui/navigation/sliding_window.h"

#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"

namespace Game {

REGISTER(SlidingWindow, _windowRect, _panel, _openButton, _openArrow, _openArrowImage, _slideDirection,
         _durationSeconds);

void SlidingWindow::Toggle() {
  using enum SlidingDirection;
  _sequenceToggle.Complete();
  const bool opens = !_isOpen;
  const int axis = _slideDirection == Upper || _slideDirection == Down ? 1 : 0;
  const float sign = _slideDirection == Left || _slideDirection == Upper ? -1 : 1;
  // Both ends are measured from the closed place, so repeated slides don't drift: a `Left` window
  // 300 wide that rests at x = 0 opens to -300 and closes to 0.
  Vector2 position = _startPosition;
  if (opens) position[axis] += sign * _windowRect->Size()[axis];

  const auto flip = axis == 0 ? &Tween::ScaleX : &Tween::ScaleY;
  const auto slide = Tween::Sequence(this)
                         .Append(Tween::AnchoredMove(_windowRect, position, _durationSeconds))
                         .Join(flip(_openArrow, opens ? -1 : 1, _durationSeconds))
                         .Join(Tween::Fade(_panel, opens ? 1 : 0, _durationSeconds));
  if (_openArrowImage) slide.Join(Tween::Fade(_openArrowImage, opens ? 1 : 0, _durationSeconds));
  _sequenceToggle = slide.OnUpdate([this] { _onMoving.OnNext(_windowRect); }).OnComplete([this, opens] {
    _isOpen = opens;
    // The shade takes touches only once the window is fully open, and keeps them until it has
    // fully closed.
    _panel->SetBlocksRaycasts(opens);
    OnCompleteTween();
  });
}

void SlidingWindow::Open() {
  // Called during a closing slide, this ends it at once and then opens the window again; during an
  // opening one, it just ends it.
  _sequenceToggle.Complete();
  if (!_isOpen) Toggle();
}

void SlidingWindow::Close() {
  _sequenceToggle.Complete();
  if (_isOpen) Toggle();
}

Ref<RectTransform> SlidingWindow::ShadeRect() const { return _panel->GetRectTransform(); }

Observable<> SlidingWindow::OnPushOpenButton() const { return _openButton->OnClick(); }

void SlidingWindow::Awake() {
  _startPosition = _windowRect->AnchoredPosition();
  _panel->SetAlpha(0);
  _panel->SetBlocksRaycasts(false);
}

}  // namespace Game
