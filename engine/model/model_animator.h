#pragma once

#include "engine/model/model_rig.h"

namespace Engine {

/// A motion replaces one of lower priority; a forced one replaces any.
enum class MotionPriority { None, Idle, Normal, Forced };

/// Works out a rig's parameters from frame to frame: the motion, then the expression, blinking, the mouth and breathing
/// on top of it, and last the hair that swings after them all. The rig must outlive it.
class ModelAnimator {
 public:
  explicit ModelAnimator(const ModelRig& rig);

  /// Blends from the present pose. False, changing nothing, for an unknown name or too low a priority.
  bool PlayMotion(std::string_view name, MotionPriority priority = MotionPriority::Forced);
  /// Eases back to rest, without an end being reported.
  void StopMotion();
  /// Null when none is playing.
  const ModelMotion* CurrentMotion() const { return _motion; }

  /// False, changing nothing, for an unknown name.
  bool SetExpression(std::string_view name);
  /// Takes effect at once.
  void ClearExpression();

  void SetBlinks(bool blinks) { _blinks = blinks; }
  /// From 0 to 1, for lip sync.
  void SetMouthOpening(float opening) { _mouthOpening = opening; }
  /// Makes the mouth move by itself, at a speed in radians a second; 0 hands it back to `SetMouthOpening`.
  void SetChatterSpeed(float speed) { _chatterSpeed = speed; }

  /// Returns the motion that ended in this step, if one did.
  const ModelMotion* Advance(float seconds);

  /// By the rig's order of parameters.
  const Array<float>& Values() const { return _values; }
  float Value(std::string_view parameter) const { return _values[_rig.ParameterIndex(parameter)]; }

 private:
  struct Swing {
    float Position = 0;
    float Velocity = 0;
  };

  void Start(const ModelMotion* motion, MotionPriority priority);
  const ModelMotion* AdvanceMotion(float seconds);
  void AddExpression(float seconds);
  float AdvanceBlink(float seconds);
  void AddSwings(float seconds);

  const ModelRig& _rig;
  double _age = 0;
  Array<float> _values;

  const ModelMotion* _motion = nullptr;
  MotionPriority _priority = MotionPriority::None;
  float _motionTime = 0;
  /// What motions alone have set, and the same as it was when the last one started.
  Array<float> _pose;
  Array<float> _formerPose;

  Array<float> _offsets;
  Array<float> _targetOffsets;

  bool _blinks = true;
  /// Counts down, and is negative during a blink.
  float _untilBlink;
  float _mouthOpening = 0;
  float _chatterSpeed = 0;
  Array<Swing> _swings;
};

}  // namespace Engine
