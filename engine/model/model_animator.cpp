/*
 * Builds the parameter values afresh in each step, in layers that depend on their order. The
 * motion's pose is blended with the pose from its start, and the expression step writes pose plus
 * offsets over the old values; blinking, mouth and waves then add to them. The pendulums read
 * those sums and add their lag, and clamping comes last. The values are not fed back into the
 * pose, so what is added to them does not pile up.
 */
#include "engine/model/model_animator.h"

#include "engine/core/random.h"
#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr float MotionBlendSeconds = 0.35f;
/// The time in which an expression covers about two thirds of its way.
constexpr float ExpressionLagSeconds = 0.07f;
constexpr float BlinkSeconds = 0.22f;
constexpr float SwingStepSeconds = 1.f / 120;
/// After a longer frame the hair simply carries on from where it was.
constexpr float LongestSwingSeconds = 0.1f;

float NextBlinkPause() { return Random::Range(2.f, 5.f); }

template <class T>
const T* FindNamed(const Array<T>& items, std::string_view name) {
  for (const T& item : items) {
    if (item.Name == name) return &item;
  }
  return nullptr;
}

Array<float> Defaults(const ModelRig& rig) {
  return rig.Parameters.Select([](const ModelParameter& parameter) { return parameter.Default; });
}

}  // namespace

ModelAnimator::ModelAnimator(const ModelRig& rig)
    : _rig(rig),
      // Characters who stand side by side should not breathe in step.
      _age(Random::Range(0.f, 60.f)),
      _values(Defaults(rig)),
      _pose(_values),
      _formerPose(_values),
      _untilBlink(NextBlinkPause()),
      _swings(rig.Pendulums.Select([](const ModelPendulum&) { return Swing(); })) {
  ClearExpression();
}

bool ModelAnimator::PlayMotion(std::string_view name, MotionPriority priority) {
  const ModelMotion* motion = FindNamed(_rig.Motions, name);
  // An equal priority is refused too: a Normal motion cannot interrupt another Normal one, while
  // Forced can interrupt Forced.
  if (!motion || (priority != MotionPriority::Forced && priority <= _priority)) return false;
  Start(motion, priority);
  return true;
}

void ModelAnimator::StopMotion() { Start(nullptr, MotionPriority::None); }

void ModelAnimator::Start(const ModelMotion* motion, MotionPriority priority) {
  _motion = motion;
  _priority = priority;
  _motionTime = 0;
  // Freezes the pose reached so far, even halfway through a blend, so that the next blend starts
  // without a jump.
  _formerPose = _pose;
}

bool ModelAnimator::SetExpression(std::string_view name) {
  const ModelExpression* expression = FindNamed(_rig.Expressions, name);
  if (!expression) return false;
  for (float& offset : _targetOffsets) offset = 0;
  for (const ModelWeight& offset : expression->Offsets) _targetOffsets[offset.Index] = offset.Value;
  return true;
}

void ModelAnimator::ClearExpression() {
  _offsets = _targetOffsets = _rig.Parameters.Select([](const ModelParameter&) { return 0.f; });
}

const ModelMotion* ModelAnimator::Advance(float seconds) {
  _age += seconds;
  const ModelMotion* ended = AdvanceMotion(seconds);
  AddExpression(seconds);
  _values[_rig.Blink.Index] += AdvanceBlink(seconds);
  const auto chatter = static_cast<float>(std::abs(std::sin(_age * _chatterSpeed)));
  _values[_rig.Mouth.Index] += _chatterSpeed > 0 ? chatter : _mouthOpening;
  for (const ModelWave& wave : _rig.Waves) {
    _values[wave.Index] += wave.Amplitude * static_cast<float>(std::sin(_age * 2 * Pi / wave.Period));
  }
  AddSwings(seconds);
  for (int index = 0; index < _values.Count(); ++index) {
    _values[index] = Clamp(_values[index], _rig.Parameters[index].Min, _rig.Parameters[index].Max);
  }
  return ended;
}

const ModelMotion* ModelAnimator::AdvanceMotion(float seconds) {
  _motionTime += seconds;
  for (int index = 0; index < _pose.Count(); ++index) _pose[index] = _rig.Parameters[index].Default;
  const ModelMotion* motion = _motion;
  if (motion) {
    const float time = motion->Loops ? Repeat(_motionTime, motion->Duration) : _motionTime;
    for (const ModelTrack& track : motion->Tracks) _pose[track.Index] = track.ValueAt(time);
  }
  for (int index = 0; index < _pose.Count(); ++index) {
    // At 0.175 s the fraction is 0.5 and the pose is halfway; from 0.35 s on the former pose has
    // no effect.
    _pose[index] = SmoothStep(_formerPose[index], _pose[index], _motionTime / MotionBlendSeconds);
  }
  if (!motion || motion->Loops || _motionTime < motion->Duration) return nullptr;
  // Clears the priority, so that an Idle motion can start again, and keeps the final pose as the
  // start of the way back to rest.
  StopMotion();
  return motion;
}

void ModelAnimator::AddExpression(float seconds) {
  // Makes the easing independent of the frame rate: two steps of 0.01 s cover as much as one of
  // 0.02 s.
  const float share = 1 - std::exp(-seconds / ExpressionLagSeconds);
  for (int index = 0; index < _values.Count(); ++index) {
    _offsets[index] = Lerp(_offsets[index], _targetOffsets[index], share);
    _values[index] = _pose[index] + _offsets[index];
  }
}

float ModelAnimator::AdvanceBlink(float seconds) {
  // A blink that has begun is finished even when blinking is switched off.
  if (_blinks || _untilBlink < 0) _untilBlink -= seconds;
  if (_untilBlink < -BlinkSeconds) _untilBlink = NextBlinkPause();
  // Rises and falls as half a sine wave: 0.11 s into the blink it is sin(Pi / 2) = 1.
  return _untilBlink < 0 ? std::sin(Pi * -_untilBlink / BlinkSeconds) : 0;
}

void ModelAnimator::AddSwings(float seconds) {
  for (int index = 0; index < _swings.Count(); ++index) {
    const ModelPendulum& pendulum = _rig.Pendulums[index];
    Swing& swing = _swings[index];
    float anchor = 0;
    // The values already include the swings of earlier pendulums, so the order in the rig lets one
    // hang from another.
    for (const ModelWeight& input : pendulum.Inputs) anchor += _values[input.Index] * input.Value;

    const float rate = 2 * Pi * pendulum.Frequency;
    for (float left = std::min(seconds, LongestSwingSeconds); left > 0; left -= SwingStepSeconds) {
      const float step = std::min(left, SwingStepSeconds);
      // The velocity changes first and the position then uses the new one, which keeps the spring
      // steadier than stepping both from old values.
      swing.Velocity += (rate * (anchor - swing.Position) - 2 * pendulum.Damping * swing.Velocity) * rate * step;
      swing.Position += swing.Velocity * step;
    }
    // Adds just the lag: a swing still at 0 when the anchor is 1 adds -1, and one that has caught
    // up adds 0.
    _values[pendulum.Index] += swing.Position - anchor;
  }
}

}  // namespace Engine
