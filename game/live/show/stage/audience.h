#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Game {

/// One group of the crowd, with penlights in two colours.
class Audience : public Component {
  COMPONENT(Audience, Component);

 public:
  /// A fifth of the shorter way from one phase to another, so that a motion is drawn onto the beat without a jump.
  static float ApproachPhase(float phase, float target);

  /// By the order of the clips.
  void SetAnimation(int index);
  /// An unknown name changes nothing.
  void SetAnimation(std::string_view name, float speed);
  /// To be called in every frame, with the position in the measure.
  void SetAnimationTime(float time);
  /// Fades to the colours.
  void SetColor(Color main, Color sub);
  void SetLightColors(Color first, Color second);

 private:
  void Start() override;

  Ref<Renderer> _mainColorRenderer;
  Ref<Renderer> _subColorRenderer;
  Ref<Renderer> _lightRenderer1;
  Ref<Renderer> _lightRenderer2;
  Ref<Animation> _animation;
};

/// A row of glowing sticks that swing about their lower ends. It covers only the pixels that it lights.
class Penlights : public PixelRenderer {
  COMPONENT(Penlights, PixelRenderer);

  void FillMesh(Mesh& mesh) override;

  /// Where the hands are, in pixels.
  Array<Vector2> _hands;
  /// Degrees, anticlockwise.
  float _swing = 0;
};

}  // namespace Game
