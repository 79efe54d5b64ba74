/*
 * Computes how a scroll position stretches past its ends, coasts and returns. `Resist` turns the
 * wanted position into the shown one and `Unresist` reverses it, while `Step` advances position
 * and velocity together.
 */
#include "engine/ui/scroll_physics.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

/// The share of a finger's movement that the first bit of stretch follows.
constexpr float Stretchiness = 0.5f;
constexpr float ReturnTime = 0.11f;
/// Seconds over which a finger's speed is averaged.
constexpr float VelocityMemory = 0.04f;

}  // namespace

float ScrollPhysics::Overshoot(float position) const {
  if (Movement == ScrollMovement::Unrestricted) return 0;
  // Negative before `Min`, positive past `Max`. A `Max` below `Min` counts as `Min`, as
  // `std::clamp` needs ordered bounds.
  return position - std::clamp(position, Min, std::max(Min, Max));
}

float ScrollPhysics::Resist(float wanted) const {
  const float over = Overshoot(wanted);
  if (Movement != ScrollMovement::Elastic || Window <= 0) return wanted - over;
  const float pull = over * Stretchiness;
  // The stretch nears `Window` but never reaches it: 200 over with a window of 400 gives a pull of
  // 100 and shows 100 * 400 / 500 = 80.
  return wanted - over + pull * Window / (Window + std::abs(pull));
}

float ScrollPhysics::Unresist(float shown) const {
  const float over = Overshoot(shown);
  // A stretch of a whole window has no finite counterpart, and the division below would fail.
  if (Movement != ScrollMovement::Elastic || std::abs(over) >= Window) return shown;
  return shown - over + over * Window / (Window - std::abs(over)) / Stretchiness;
}

float ScrollPhysics::CoastDistance(float velocity) const {
  if (!Inertia || DecelerationRate <= 0 || DecelerationRate >= 1) return 0;
  return -velocity / std::log(DecelerationRate);
}

void ScrollPhysics::Step(float& position, float& velocity, float deltaTime) const {
  if (const float over = Overshoot(position); over != 0 && Movement == ScrollMovement::Elastic) {
    const float end = position - over;
    position = SmoothDamp(position, end, velocity, ReturnTime, deltaTime);
    // Both tests are needed, or a fast pass across the end would stop there.
    if (std::abs(velocity) < RestSpeed && std::abs(position - end) < RestSpeed * ReturnTime) {
      position = end;
      velocity = 0;
    }
    return;
  }
  const float slowed = velocity * std::pow(DecelerationRate, deltaTime);
  // The distance comes from the speed lost in this step, so coasting hardly depends on the frame
  // rate.
  position += CoastDistance(velocity - slowed);
  velocity = Inertia && std::abs(slowed) >= RestSpeed ? slowed : 0;
  if (const float over = Overshoot(position); over != 0 && Movement == ScrollMovement::Clamped) {
    position -= over;
    velocity = 0;
  }
}

float TrackVelocity(float velocity, float movement, float deltaTime) {
  if (deltaTime <= 0) return velocity;
  // The old speed's weight fades with time: after 0.04 seconds about 37% of it remains.
  return std::lerp(movement / deltaTime, velocity, std::exp(-deltaTime / VelocityMemory));
}

}  // namespace Engine
