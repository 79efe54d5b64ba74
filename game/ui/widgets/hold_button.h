#pragma once

#include "game/ui/widgets/single_touch_button.h"

namespace Game {

/// A button that tells a tap from a long press: `<Node component="HoldButton">`. A press that is held never clicks.
class HoldButton : public SingleTouchButton {
  COMPONENT(HoldButton, SingleTouchButton);

 public:
  /// Once for each press that outlasts `waitSeconds`.
  Observable<> OnHold() const { return _onHold; }
  /// Ticks ever faster while it is pressed; true for the first tick of a press.
  Observable<bool> OnHoldAccelerate() const { return _onHoldAccelerate; }

 protected:
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override {}
  void PointerExit(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  enum class State { None, Holding, HoldInvoked };

  void Tick();
  void EndPress();

  float _waitSeconds = 0.5f;

  State _state = State::None;
  double _pressStartTime = 0;
  double _nextHoldingTime = 0;
  // Lists hold hundreds of these buttons, so only a pressed one follows the frames.
  Subscription _frames, _pauses;
  Subject<> _onHold;
  Subject<bool> _onHoldAccelerate;
};

}  // namespace Game
