/*
 * Turns the screen's width over height into a place on the line through two positions and moves
 * each target there once, at the start.
 */
#include "game/gacha/animation/gacha_animation_position_adjuster.h"

#include "engine/render/screen.h"

namespace Game {

REGISTER(GachaAnimationPositionAdjuster, _targets, _aspectRatio1, _aspectRatio2, _minRatio, _maxRatio, _position1,
         _position2, _adjustX, _adjustY, _adjustZ);

namespace {

float RatioOf(Vector2 shape) { return shape.x / shape.y; }

}  // namespace

Vector3 GachaAnimationPositionAdjuster::PositionFor(float aspect, Vector3 current) const {
  const float lowest = RatioOf(_minRatio);
  const float highest = RatioOf(_maxRatio);
  const float clamped = aspect < lowest ? lowest : aspect > highest ? highest : aspect;
  const float first = RatioOf(_aspectRatio1);
  // By default 16:9 gives 0 and 4:3 gives 1, while 21:9 gives (2.333 - 1.778) / (1.333 - 1.778) =
  // -1.25, beyond `_position1`. The two reference shapes must differ, or the divisor is zero.
  const float along = (clamped - first) / (RatioOf(_aspectRatio2) - first);
  const auto axis = [&](bool adjusts, float from, float to, float now) { return adjusts ? from + along * (to - from) : now; };
  return {axis(_adjustX, _position1.x, _position2.x, current.x), axis(_adjustY, _position1.y, _position2.y, current.y),
          axis(_adjustZ, _position1.z, _position2.z, current.z)};
}

void GachaAnimationPositionAdjuster::Start() {
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // Each target's own position goes in, so an axis that is not adjusted keeps that target's value.
  for (const auto& target : _targets) target->SetLocalPosition(PositionFor(aspect, target->LocalPosition()));
}

}  // namespace Game
