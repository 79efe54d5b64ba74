/*
 * Keeps keys sorted by time as they are added, so that sampling can find the two around a moment
 * by binary search.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

#include "engine/animation/key_text.h"

namespace Engine {

AnimationCurve AnimationCurve::Of(Ease ease) {
  AnimationCurve curve;
  curve.AddKey(0, 0);
  curve.AddKey(1, 1, ease);
  return curve;
}

AnimationCurve AnimationCurve::Parse(std::string_view text) {
  AnimationCurve curve;
  for (const KeyText& key : SplitKeys(text)) {
    curve.AddKey({key.Time, {ParseKeyNumber(key.Value)}, key.Easing, key.IsStep});
  }
  return curve;
}

// A key added at a time already present goes after it, so two keys at one time make a jump.
void AnimationCurve::AddKey(Keyframe key) {
  _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &Keyframe::Time), key);
}

Vector4 AnimationCurve::EvaluateAll(float time) const {
  if (_keys.empty()) return {};
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
  if (next == _keys.begin()) return next->Value;
  const Keyframe& last = *(next - 1);
  if (next == _keys.end() || next->IsStep) return last.Value;
  // With linear keys of 0 at time 0 and 10 at time 2, time 0.5 gives 2.5.
  return LerpUnclamped(last.Value, next->Value,
                       Engine::Evaluate(next->Easing, InverseLerp(last.Time, next->Time, time)));
}

}  // namespace Engine
