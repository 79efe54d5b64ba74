/*
 * Turns time into a place on a lane and tells whether a touch falls within it. `RateOfTimeToGo`
 * makes a rate out of the seconds left, and `LerpVector3` bends that rate by one shared ease
 * before mixing its two ends. Touches are tested apart from this, by their x alone.
 */
#include "game/live/notes/lane.h"

#include "game/app/settings/option.h"
#include "game/live/notes/soflan_time_container.h"

namespace Game {
namespace {

// Keeps the divisor in `IsTarget` above zero: a setting of 0.2 counts as 0.5.
constexpr float NarrowestEvaluationRange = 0.5f;

const OffsetPowEase LaneEase(1.15f, 0.03f);

}  // namespace

// `_offsetPow` and `_max` scale the curve so that 0 gives 0 and 1 gives 1. `_max` reads
// `_offsetPow`, so that field must stay declared before it.
OffsetPowEase::OffsetPowEase(float pow, float offset)
    : _pow(pow), _offset(offset), _offsetPow(std::pow(offset, pow)), _max(std::pow(offset + 1, pow) - _offsetPow) {}

float OffsetPowEase::Convert(float t) const {
  // The clamp keeps a negative base out of `pow`, which would give NaN for a fractional power.
  return (std::pow(std::max(0.0f, t + _offset), _pow) - _offsetPow) / _max;
}

Vector3 LerpVector3::Lerp(float t) const { return Engine::Lerp(From, To, LaneEase.Convert(t)); }

Vector3 LerpVector3::LerpUnclamped(float t) const { return Engine::LerpUnclamped(From, To, LaneEase.Convert(t)); }

void ParseField(std::string_view text, LerpVector3& value) {
  const size_t split = text.find(';');
  Engine::ParseField(text.substr(0, split), value.From);
  // Text without a semicolon gives both ends the same value, so "1 2 3" stays put at every rate.
  value.To = value.From;
  if (split != text.npos) Engine::ParseField(text.substr(split + 1), value.To);
}

float Lane::GetRate(const SoflanTimeContainer& clock, const SoflanTimeContainer& note) const {
  return RateOfTimeToGo(Soflanable ? note.SoflanTime() - clock.SoflanTime() : note.Time() - clock.Time());
}

bool Lane::IsTarget(Vector2 position) const {
  // A larger range setting shrinks the offset and so widens the lane: a touch 1 from the centre
  // counts as 0.5 at a setting of 2.
  const float offset = (position.x - CenterX) / std::max(Option::Current()->EvaluationRange, NarrowestEvaluationRange);
  return MinX <= offset && offset <= MaxX;
}

float RateOfTimeToGo(float seconds) {
  const auto option = Option::Current();
  // `TapTiming` is in milliseconds: with 0.5 seconds to go, a timing of 100 and a display time of
  // 1.2, the rate is 0.6 / 1.2 = 0.5.
  return (seconds + static_cast<float>(option->TapTiming) * 0.001f) / option->DisplayTime();
}

}  // namespace Game
