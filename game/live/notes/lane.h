#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class SoflanTimeContainer;

/// A power curve from (0, 0) to (1, 1) that starts `offset` into the bend, and is flat from there backwards.
class OffsetPowEase {
 public:
  OffsetPowEase(float pow, float offset);
  float Convert(float t) const;

 private:
  float _pow;
  float _offset;
  float _offsetPow;
  float _max;
};

/// A value at the judge line and at the far end of a lane, between which notes move on one shared curve.
struct LerpVector3 {
  Vector3 Lerp(float t) const;
  Vector3 LerpUnclamped(float t) const;

  Vector3 From;
  Vector3 To;
};

/// Templates write "x y z; x y z".
void ParseField(std::string_view text, LerpVector3& value);

/// Where the notes of one lane are drawn, in the lane view's space, and where they are touched.
struct Lane {
  /// How far up the lane a note is: 0 at the judge line and 1 at the far end.
  float GetRate(const SoflanTimeContainer& clock, const SoflanTimeContainer& note) const;
  /// `position` is a touch's, as `TouchInput` normalises it.
  bool IsTarget(Vector2 position) const;

  /// Whether its notes follow the chart's stops and speed changes.
  bool Soflanable = true;
  LerpVector3 Position;
  LerpVector3 Scale;
  /// Its place among the seven stereo positions.
  int SoundIndex = 0;
  // The touch range lies from `MinX` to `MaxX` around `CenterX`.
  float MinX = 0;
  float CenterX = 0;
  float MaxX = 0;
  GROUP_FIELDS(Lane, Soflanable, Position, Scale, SoundIndex, MinX, CenterX, MaxX);
};

/// The rate of something that is `seconds` away, at the player's note speed and drawing offset.
float RateOfTimeToGo(float seconds);

}  // namespace Game
