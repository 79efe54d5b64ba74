#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Opens and closes a popup's window, which takes no taps meanwhile.
class PopupAnimationBase : public Component {
  COMPONENT(PopupAnimationBase, Component);

 public:
  Task<> PlayPopupMotionAsync(bool isOpen);
  bool IsPlaying() const { return _isPlaying; }
  /// From the start of the opening to the end of the closing.
  bool IsActive() const { return _isActive; }

 protected:
  virtual Task<> PlayMotionAsync(bool isOpen) = 0;

  OptionalRef<CanvasGroup> _canvasGroup;

 private:
  bool _isPlaying = false;
  bool _isActive = false;
};

/// Grows and fades the window in, and shrinks and fades it out. It runs while time is stopped.
class ScalePopupAnimation : public PopupAnimationBase {
  COMPONENT(ScalePopupAnimation, PopupAnimationBase);

 public:
  struct PopupMotion {
    Ease TweenEaseType = Ease::OutCubic;
    float Duration = 0.2f;
    GROUP_FIELDS(PopupMotion, TweenEaseType, Duration);
  };

 private:
  Task<> PlayMotionAsync(bool isOpen) override;

  PopupMotion _showMotion;
  PopupMotion _hideMotion;
  float _smallScale = 0.85f;
};

/// Stops a window that grows with its content at the largest height, which a screen taller than 16:9 raises by what it
/// has to spare; what scrolls inside it gives way.
class PopupSizeAdjuster : public Component {
  COMPONENT(PopupSizeAdjuster, Component);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  Ref<RectTransform> _contentFrame;
  Vector2 _maxWindowSize{1824, 1000};
};

}  // namespace Pumice
