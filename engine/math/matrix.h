#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

/// A transform of column vectors, stored by columns as the graphics card reads it.
struct Matrix4 {
  Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static const Matrix4 Identity;

  /// Scales, then rotates, then moves.
  static Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Both projections look along +z and map `near`..`far` to -1..1.
  static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);
  static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);

  /// All zeros when the matrix flattens space and so has no inverse.
  Matrix4 Inverse() const;

  constexpr Vector3 Translation() const { return columns[3].XYZ(); }
  constexpr Vector3 MultiplyVector(Vector3 vector) const {
    return columns[0].XYZ() * vector.x + columns[1].XYZ() * vector.y + columns[2].XYZ() * vector.z;
  }
  /// For matrices without perspective; see ProjectPoint.
  constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Translation(); }
  constexpr Vector3 ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4{point.x, point.y, point.z, 1};
    return projected.XYZ() / projected.w;
  }

  constexpr bool operator==(const Matrix4&) const = default;
  constexpr Vector4 operator*(Vector4 vector) const {
    return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
  }
  /// Applies `other` first.
  Matrix4 operator*(const Matrix4& other) const;
};

inline constexpr Matrix4 Matrix4::Identity{};

}  // namespace Engine
