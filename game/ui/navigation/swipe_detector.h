#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace Game {

/// Tells a swipe on its object from a tap.
class SwipeDetector : public Component, public IPressHandler, public IDragHandler {
  COMPONENT(SwipeDetector, Component);

 public:
  NESTED_ENUM(Direction, int, Left, Right, Up, Down);

  /// At most once for a press. A swipe that passes on both axes at once is a vertical one.
  Observable<Direction> OnSwipe() const { return _onSwipe; }
  /// A press that lifted without having dragged.
  Observable<> OnPush() const { return _onPush; }

 private:
  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override { _isInvoked = false; }
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// In inches.
  float _threshold = 1;
  bool _isInvoked = false;
  Subject<Direction> _onSwipe;
  Subject<> _onPush;
};

}  // namespace Game
