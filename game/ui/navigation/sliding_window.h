#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Left and Right are the way the window opens; Upper and Down are the edge that it opens from.
ENUM(SlidingDirection, int, Left, Right, Upper, Down);

/// A window that slides in from an edge by its own size, over a panel that fades in. The template shows it closed;
/// `<SideWindow>` is one on the right edge.
class SlidingWindow : public Component {
  COMPONENT(SlidingWindow, Component);

 public:
  /// Changes when a slide ends.
  bool IsOpen() const { return _isOpen; }
  /// A slide that is still running is finished first.
  virtual void Toggle();
  virtual void Open();
  virtual void Close();
  /// What slides.
  const Ref<RectTransform>& WindowRect() const { return _windowRect; }
  /// The shade that the open window lays over what lies behind it, taking its touches; the whole screen unless its
  /// owner places it.
  Ref<RectTransform> ShadeRect() const;

  /// The owner decides what the button does.
  Observable<> OnPushOpenButton() const;
  Observable<Ref<RectTransform>> OnMoving() const { return _onMoving; }

 protected:
  void Awake() override;
  virtual void OnCompleteTween() {}

  Ref<RectTransform> _windowRect;
  Ref<CanvasGroup> _panel;
  Ref<Button> _openButton;

 private:
  Ref<Transform> _openArrow;
  OptionalRef<Graphic> _openArrowImage;
  SlidingDirection _slideDirection = SlidingDirection::Left;
  float _durationSeconds = 0.3f;

  bool _isOpen = false;
  Vector2 _startPosition;
  Tween _sequenceToggle;
  Subject<Ref<RectTransform>> _onMoving;
};

}  // namespace Game
