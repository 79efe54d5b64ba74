/*
 * Drives rotations, one by copying another transform in steps each frame, the other by an endless
 * tween.
 */
#include "game/ui/widgets/rotators.h"

#include "engine/animation/tween.h"

namespace Game {

REGISTER(RotationStepConstraint, _target, _step, _offset);
REGISTER(DORotator, _direction, _duration);

void RotationStepConstraint::Update() {
  const Vector3 followed = _target->LocalEulerAngles();
  Vector3 angles = GetTransform()->LocalEulerAngles();
  for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
    // With a step of 6, a followed angle of 44 becomes 7 steps, or 42.
    if (_step.*axis != 0) angles.*axis = std::nearbyint(followed.*axis / _step.*axis) * _step.*axis;
  }
  GetTransform()->SetLocalEulerAngles(angles + _offset);
}

void DORotator::Start() {
  // Linear easing keeps the speed even where one loop meets the next.
  Tween::RotateBy(this, _direction * 360, _duration).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

}  // namespace Game
