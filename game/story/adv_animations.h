#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/field.h"
#include "game/prelude.h"

namespace Game {

/// The episode title card, which may hold until a tap while auto mode is off.
class ADVTitleAnimation : public Component {
  COMPONENT(ADVTitleAnimation, Component);

 public:
  /// Called by the card's own animation where the title is to hold.
  void Pause();
  void Unpause();
  bool IsBeingPaused() const { return _isBeingPaused; }
  /// Auto mode lets the title play through.
  bool AllowPause = true;

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> _unpauseButton;
  OptionalRef<Animation> _animation;
  bool _isBeingPaused = false;
};

/// The auto-mode mark blinks.
class ADVAutoIndicatorAnimation : public Component {
  COMPONENT(ADVAutoIndicatorAnimation, Component);

 protected:
  void OnEnable() override;

 private:
  float _fadeDuration = 0.5f;
  Ease _easeType = Ease::InOutSine;
};

/// The message window opens by growing from its middle, with a slight overshoot.
class ADVMessageWindowAnimation : public Component {
  COMPONENT(ADVMessageWindowAnimation, Component);

 protected:
  void OnEnable() override;

 private:
  float _animationTime = 0.25f;
};

}  // namespace Game
