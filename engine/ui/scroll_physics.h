#pragma once

#include "engine/core/enum.h"

namespace Engine {

/// What a scrolled position does at the ends of its range.
ENUM(ScrollMovement, int, Unrestricted, Elastic, Clamped);

/// The feel of scrolling along one axis, in whatever unit the owner measures its position in.
struct ScrollPhysics {
  float Min = 0;
  float Max = 0;
  /// The length of the window, which bounds how far an elastic end stretches.
  float Window = 1;
  ScrollMovement Movement = ScrollMovement::Elastic;
  bool Inertia = true;
  /// The share of the velocity that is left after coasting for a second.
  float DecelerationRate = 0.06f;
  /// Coasting ends below this speed.
  float RestSpeed = 8;

  /// How far `position` lies outside the range: negative before `Min`, positive past `Max`.
  float Overshoot(float position) const;
  /// The position shown when a finger asks for `wanted`.
  float Resist(float wanted) const;
  /// The inverse of `Resist`, for catching a stretched view without a jump.
  float Unresist(float shown) const;
  /// How far a release at `velocity` would coast.
  float CoastDistance(float velocity) const;
  /// Advances an untouched position. The result does not depend on how time is cut into frames.
  void Step(float& position, float& velocity, float deltaTime) const;
};

/// Blends a frame's movement into the estimate of a finger's speed; a finger that rests loses its speed.
float TrackVelocity(float velocity, float movement, float deltaTime);

}  // namespace Engine
