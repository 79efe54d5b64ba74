#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A rotation. Space is left-handed with y up and z into the screen, so a positive turn about z looks
/// counter-clockwise.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static const Quaternion Identity;

  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// The rotation that points z along `forward`, with y upwards.
  static Quaternion LookRotation(Vector3 forward);

  /// Degrees from 0 to 360.
  Vector3 EulerAngles() const;
  Quaternion Normalized() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  constexpr bool operator==(const Quaternion&) const = default;
  /// Applies `other` first.
  constexpr Quaternion operator*(const Quaternion& other) const {
    return {
        w * other.x + x * other.w + y * other.z - z * other.y, w * other.y + y * other.w + z * other.x - x * other.z,
        w * other.z + z * other.w + x * other.y - y * other.x, w * other.w - x * other.x - y * other.y - z * other.z};
  }
  constexpr Vector3 operator*(Vector3 point) const {
    const Vector3 axis{x, y, z};
    const Vector3 swing = Cross(axis, point) * 2;
    return point + swing * w + Cross(axis, swing);
  }
};

inline constexpr Quaternion Quaternion::Identity{};

/// Interpolates along the shorter arc at constant speed.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

}  // namespace Engine
