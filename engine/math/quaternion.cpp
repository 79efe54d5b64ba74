/*
 * Converts rotations between quaternions, axis and angle, Euler degrees and a viewing direction,
 * and blends two of them. Euler and EulerAngles share one order of turns, so a change to one needs
 * the same change in the other.
 */
#include "engine/math/quaternion.h"

namespace Engine {
namespace {

float ToPositiveDegrees(float radians) {
  // Rounding can leave an angle of zero a hair below it, which must not read as a full turn.
  constexpr float Noise = 1e-4f;
  const float degrees = radians * RadToDeg;
  return degrees < -Noise ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float half = degrees * DegToRad / 2;
  const Vector3 scaled = axis.Normalized() * std::sin(half);
  return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Quaternion roll = AngleAxis(degrees.z, Vector3::Forward);
  if (degrees.x == 0 && degrees.y == 0) return roll;
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
  return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) * roll;
}

Quaternion Quaternion::LookRotation(Vector3 forward) {
  // A positive pitch tips forward downwards, hence the minus: looking along (0, 1, 0) gives -90.
  // The vector need not have length one.
  const float pitch = -std::atan2(forward.y, std::hypot(forward.x, forward.z));
  return Euler(pitch * RadToDeg, std::atan2(forward.x, forward.z) * RadToDeg, 0);
}

Vector3 Quaternion::EulerAngles() const {
  const float sinPitch = 2 * (w * x - y * z);
  // Near this limit both arguments of the general yaw and roll formulas approach zero, and
  // rounding past 1 would make asin return NaN.
  if (std::abs(sinPitch) > 0.999999f) {
    // Looking straight up or down, yaw and roll are the same turn; all of it is reported as yaw.
    const float yaw = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
    return {sinPitch > 0 ? 90.0f : 270.0f, ToPositiveDegrees(yaw), 0};
  }
  return {ToPositiveDegrees(std::asin(sinPitch)),
          ToPositiveDegrees(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
          ToPositiveDegrees(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  const Vector4 start{from.x, from.y, from.z, from.w};
  Vector4 end{to.x, to.y, to.z, to.w};
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way.
  if (Dot(start, end) < 0) end = -end;

  t = Clamp01(t);
  const float angle = std::acos(std::min(Dot(start, end), 1.0f));
  // The sine weights leave out the division by sin(angle), which the final normalising makes up
  // for. At an angle of zero both weights would vanish, hence the plain Lerp.
  const Vector4 mixed =
      angle < 1e-3f ? Lerp(start, end, t) : start * std::sin((1 - t) * angle) + end * std::sin(t * angle);
  return Quaternion{mixed.x, mixed.y, mixed.z, mixed.w}.Normalized();
}

}  // namespace Engine
