#pragma once

#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace Game {

/// Follows another object's rotation in whole steps, like a hand that ticks. An axis whose step is 0 is left free.
class RotationStepConstraint : public Component {
  COMPONENT(RotationStepConstraint, Component);

  void Update() override;

  Ref<Transform> _target;
  Vector3 _step;
  Vector3 _offset;
};

/// Turns its object for ever: `direction` turns about each axis every `duration` seconds.
class DORotator : public Component {
  COMPONENT(DORotator, Component);

  void Start() override;

  Vector3 _direction{0, 0, 1};
  float _duration = 10;
};

}  // namespace Game
