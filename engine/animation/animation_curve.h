#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/vector.h"

namespace Engine {

/// A value of up to four components at a moment, and the ease by which it is reached from the key before.
struct Keyframe {
  float Time = 0;
  Vector4 Value;
  Ease Easing = Ease::Linear;
  /// The value before is held until this key's moment.
  bool IsStep = false;
};

/// A value over time. Before its first key and after its last it holds that key's value.
class AnimationCurve {
 public:
  /// From 0 at time 0 to 1 at time 1.
  static AnimationCurve Of(Ease ease);
  /// Reads keys of the form `time value [ease]` between semicolons: "0 0; 0.2 1.1 OutCubic; 0.3 1".
  static AnimationCurve Parse(std::string_view text);

  void AddKey(Keyframe key);
  void AddKey(float time, float value, Ease ease = Ease::Linear) { AddKey({time, {value}, ease}); }

  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }
  /// The time of the last key.
  float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

  float Evaluate(float time) const { return EvaluateAll(time).x; }
  Vector4 EvaluateAll(float time) const;

 private:
  std::vector<Keyframe> _keys;
};

inline void ParseField(std::string_view text, AnimationCurve& value) { value = AnimationCurve::Parse(text); }

}  // namespace Engine
