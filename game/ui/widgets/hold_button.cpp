/*
 * Tells a tap from a hold by a state that pressing sets and the frame ticks move on. Release,
 * leaving the button, disabling and an application pause all end the press through one method,
 * which also drops the subscriptions.
 */
#include "game/ui/widgets/hold_button.h"

#include "engine/app/application.h"
#include "engine/reactive/timers.h"

namespace Game {

REGISTER(HoldButton, _waitSeconds);

void HoldButton::PointerDown(const PointerEvent& event) {
  Base::PointerDown(event);
  _frames = EveryUpdate().Subscribe([this] { Tick(); });
  _pauses = Application::OnPauseChanged().Subscribe([this] { EndPress(); });
  _pressStartTime = Time::UnscaledNow();
  _nextHoldingTime = 0;
  _state = State::Holding;
}

void HoldButton::PointerUp(const PointerEvent& event) {
  Base::PointerUp(event);
  // Read before EndPress, which resets the state that this depends on.
  const bool isTap = _state == State::Holding && !event.IsDragging;
  EndPress();
  if (isTap) Click();
}

void HoldButton::PointerExit(const PointerEvent& event) {
  Base::PointerExit(event);
  EndPress();
}

void HoldButton::OnDisable() {
  Base::OnDisable();
  EndPress();
}

void HoldButton::Tick() {
  if (!IsInteractable()) return;
  // Keeps the button alive until the end of the tick, even if a subscriber lets go of it.
  const Ref<HoldButton> self = this;
  const double now = Time::UnscaledNow();
  const double held = now - _pressStartTime;
  if (_state == State::Holding && held > _waitSeconds) {
    _state = State::HoldInvoked;
    _onHold.OnNext();
  }
  // The state is tested again because a subscriber to the hold may have ended the press.
  if (_state != State::None && now > _nextHoldingTime) {
    // The gap shrinks as the press lasts: with 0.5 seconds to wait, it is 0.5 at the start and
    // 0.25 after one second. Zero marks a press that has not ticked yet.
    const bool isFirst = std::exchange(_nextHoldingTime, now + _waitSeconds / (held + 1)) == 0;
    _onHoldAccelerate.OnNext(isFirst);
  }
}

void HoldButton::EndPress() {
  _state = State::None;
  _frames.Dispose();
  _pauses.Dispose();
}

}  // namespace Game
