#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

/// Unlike std::clamp this is defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, from 0 to 1; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// Wraps `value` into 0..length, negative values included.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.0f) - length); }

/// The shortest turn from one angle to another, in degrees within -180..180.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

/// One step of a critically damped spring that reaches `target` in roughly `smoothTime` seconds.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float frequency = 2.0f / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + frequency * offset) * deltaTime;
  velocity = (velocity - frequency * drift) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace Engine
