#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Game {

class InputManager;

/// The slider's knob, and the beam that rises from it while it is held.
class SliderView : public Component {
  COMPONENT(SliderView, Component);

  void Start() override;
  void LateUpdate() override;

  Ref<Renderer> _lane;
  Color _normalLaneColor;
  Color _holdingLaneColor;
  Array<Ref<Renderer>> _sliderPinks;
  Ref<ParticleSystem> _sliderParticle;
  Weak<InputManager> _inputManager;
  /// How far it has lit up.
  float _alpha = 0;
};

}  // namespace Game
