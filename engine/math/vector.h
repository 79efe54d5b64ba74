/*
 * Gives the value types for points, sizes and directions, with arithmetic that works component by
 * component. Compound assignments go through the plain operators, and normalizing goes through the
 * magnitude and the division by a float, so a change to one of those reaches the others. The free
 * functions build on the same operators; the clamped interpolation limits its fraction and hands
 * over to the unclamped one. The star between two vectors multiplies matching components, while
 * dot and cross products are separate functions.
 */
#pragma once

#include "engine/math/scalar.h"

namespace Engine {

/// A point, size or direction with two components.
struct Vector2 {
  float x = 0;
  float y = 0;

  // Declared without a value, since the type is still incomplete inside its own body; the
  // constexpr definitions follow the struct.
  static const Vector2 Zero, One, Half, Up, Down, Left, Right;

  // Needs no root, so it suits comparing lengths, provided the limit is squared too: (3, 4) gives
  // 25, to be held against 5 * 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero when too short to have a direction.
  Vector2 Normalized() const {
    const float length = Magnitude();
    // The cutoff keeps the division away from zero, where it would give infinities or NaN. A
    // vector of length 0.00001 or less yields zero, so callers cannot count on a unit length.
    return length > 1e-5f ? *this / length : Vector2{};
  }
  // Every index other than 0 selects y, 2 and -1 included.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  // Compares exactly, with no tolerance, so results that differ by rounding are unequal, and a NaN
  // component makes a vector unequal even to itself.
  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  // Scales each axis by its own factor: (2, 3) * (4, 5) is (8, 15).
  constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  // A zero factor does not throw; the components become infinite or NaN.
  constexpr Vector2 operator/(float factor) const { return {x / factor, y / factor}; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float factor) { return *this = *this / factor; }
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Half{0.5f, 0.5f};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// A fraction outside 0..1 carries on past the ends: from (0, 0) to (10, 0) at 1.5 gives (15, 0).
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Picks each component by itself, so the result may be neither input: (1, 5) and (3, 2) give (1,
// 2).
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
// The z component of the 3D product, positive when b lies counter-clockwise of a with y up: Right
// and Up give 1 * 1 - 0 * 0 = 1. SignedAngle takes its sign from here.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
/// Degrees from one direction to another, counter-clockwise positive.
inline float SignedAngle(Vector2 from, Vector2 to) { return std::atan2(Cross(from, to), Dot(from, to)) * RadToDeg; }

/// A point, size or direction with three components.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero when too short to have a direction.
  Vector3 Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Vector3{};
  }
  constexpr Vector2 XY() const { return {x, y}; }

  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
  constexpr Vector3 operator/(Vector3 other) const { return {x / other.x, y / other.y, z / other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float factor) const { return {x / factor, y / factor, z / factor}; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float factor) { return *this = *this / factor; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
// Swapping the operands flips the sign: Right and Up give (0, 0, 1), which is Forward, while Up
// and Right give Back. Parallel vectors give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 ToVector3(Vector2 vector, float z = 0) { return {vector.x, vector.y, z}; }

/// A point, size or direction with four components.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  static const Vector4 Zero, One;

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero when too short to have a direction.
  Vector4 Normalized() const {
    // The w component counts towards the length like the others, so normalizing a position whose w
    // is 1 can change that w too.
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Vector4{};
  }
  // Drops w without dividing by it, so this is no perspective divide.
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
  constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
  constexpr Vector4 operator*(Vector4 other) const { return {x * other.x, y * other.y, z * other.z, w * other.w}; }
  constexpr Vector4 operator/(Vector4 other) const { return {x / other.x, y / other.y, z / other.z, w / other.w}; }
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
  constexpr Vector4 operator/(float factor) const { return {x / factor, y / factor, z / factor, w / factor}; }
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float factor) { return *this = *this / factor; }
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// A size or position in whole pixels or cells.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Vector2Int&) const = default;
};

// Whole numbers beyond 16777216 may be rounded, since a float holds 24 significant bits.
constexpr Vector2 ToVector2(Vector2Int vector) { return {static_cast<float>(vector.x), static_cast<float>(vector.y)}; }

}  // namespace Engine
