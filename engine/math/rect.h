/*
 * Describes rectangles by one corner and a size, with the far edges derived on demand, so changing
 * x or y moves the whole without resizing it. Functions that combine two rectangles work on their
 * corner points and return new values. The pixel version just holds and compares numbers.
 */
#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The negated test also counts a NaN size as empty.
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  /// The point at a fraction of the width and height.
  constexpr Vector2 PointAt(Vector2 normalized) const { return Min() + Size() * normalized; }
  constexpr bool Contains(Vector2 point) const {
    // The upper edges are left out, so a point on the border shared by two neighbours falls in
    // just one of them.
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }
  constexpr Rect Expanded(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  /// Empty when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    const Vector2 min = Engine::Max(Min(), other.Min());
    // Raising the upper corner to at least min keeps the size from going negative: x ranges 0..2
    // and 5..7 give min 5 and max 5, so width 0.
    return FromMinMax(min, Engine::Max(min, Engine::Min(Max(), other.Max())));
  }
  constexpr Rect Union(const Rect& other) const {
    // An empty rectangle still counts, so a default one stretches the result to the origin.
    return FromMinMax(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
  }

  constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace Engine
