#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A piece of the fever's show, with the clips "Show", "Finish" and "Fail". Each showing ends at most once.
class FeverAnimationBase : public Component {
  COMPONENT(FeverAnimationBase, Component);

 public:
  virtual void Show();
  void Finish() { End("Finish"); }
  void Fail() { End("Fail"); }
  void HideImmediate() { SetActive(false); }

 protected:
  Ref<Animation> _animation;

 private:
  void End(const char* clip);

  bool _isFinished = false;
};

/// The player's way to the fever.
class FeverGauge : public FeverAnimationBase {
  COMPONENT(FeverGauge, FeverAnimationBase);

 public:
  void Show() override;
  /// The fill follows smoothly.
  void SetProgress(float target) { _targetProgress = target; }

 private:
  void Update() override;

  Ref<ProgressBar> _progress;
  float _targetProgress = 0;
};

/// A member of the room whose gauge is full.
class FeverCharacterCutin : public FeverAnimationBase {
  COMPONENT(FeverCharacterCutin, FeverAnimationBase);

 public:
  void SetSprite(const Ref<Sprite>& sprite);
  /// Draws the member smaller; its clips scale it as a whole, so its parts shrink instead.
  void Shrink(float scale);

 private:
  Ref<Image> _portrait;
};

/// Tells of a full gauge, and with its clip "Begin", of the fever itself.
class FeverFullChargeAnimation : public FeverAnimationBase {
  COMPONENT(FeverFullChargeAnimation, FeverAnimationBase);

 public:
  void Begin();
};

}  // namespace Game
