// The tweens that act on scene objects.
#include "engine/animation/animation_curve.h"
#include "engine/animation/tween_state.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int SamplesPerCurve = 16;

using Route = decltype(ValueTween::Route);

// Every factory below ends up here, Tint by way of Field. A route computes the value from start,
// target and progress.
Tween Run(const Ref<Object>& target, Channel channel, TweenValue to, float seconds, Route route = nullptr) {
  const auto tween = TweenState::Start<ValueTween>(target, std::move(channel), to.Components, seconds);
  tween->Route = std::move(route);
  return tween->Handle();
}

// Turns each angle the short way round: from 350 to 10 is +20, so halfway gives 360 and the end
// 370. Results are not brought back below 360.
Vector4 ShortestTurn(Vector4 from, Vector4 to, float progress) {
  return from + Vector4{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)} * progress;
}

// Builds the whole shake as a curve of offsets from the start value. The random directions are
// drawn here, once, so a replay of the same route shakes identically.
Route Shaking(float strength, float seconds, ShakeOptions options) {
  // Vibrato 10 over 0.5 seconds gives 5 swings, with keys at 0.2, 0.4, 0.6 and 0.8 before the
  // return at 1. The minimum of 2 leaves at least one key away from rest.
  const float swings = std::max(std::floor(static_cast<float>(options.Vibrato) * seconds), 2.0f);
  AnimationCurve offsets;
  offsets.AddKey(0, 0);
  float degrees = Random::Range(0.0f, 360.0f);
  for (float swing = 1; swing < swings; ++swing) {
    // When fading, those four keys reach 1, 0.8, 0.6 and 0.4 of the strength.
    const float reach = options.FadesOut ? strength * (1 - (swing - 1) / swings) : strength;
    const Vector4 direction{std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
    offsets.AddKey({swing / swings, direction * reach, Ease::OutQuad});
    // Half a turn sends the next swing to the opposite side, give or take the randomness.
    degrees += 180 + Random::Range(-options.Randomness, options.Randomness);
  }
  offsets.AddKey(1, 0, Ease::OutQuad);
  return [offsets](Vector4 from, Vector4, float progress) { return from + offsets.EvaluateAll(progress); };
}

Route Hopping(float height, int hops) {
  return [height, hops](Vector4 from, Vector4 to, float progress) {
    // Each hop is a parabola that peaks at phase 0.5. With 2 hops of height 3, progress 0.25 adds
    // 3 and progress 0.5 adds 0, a landing. At progress 1 the phase wraps to 0, so the jump ends
    // exactly on its target.
    const float phase = Repeat(progress * static_cast<float>(std::max(hops, 1)), 1);
    return LerpUnclamped(from, to, progress) + Vector4{0, 4 * height * phase * (1 - phase)};
  };
}

// Runs from `from` at t = 0 to `to` at t = 1. The outer points only shape the slopes, (to -
// before) / 2 at the start, which lets adjoining legs meet without a kink.
Vector4 CatmullRom(Vector4 before, Vector4 from, Vector4 to, Vector4 after, float t) {
  const Vector4 square = before * 2 - from * 5 + to * 4 - after;
  const Vector4 cube = (from - to) * 3 + after - before;
  return from + (to - before + (square + cube * t) * t) * (t / 2);
}

/// The way through the points as a curve whose time is the distance travelled.
AnimationCurve MeasurePath(const std::vector<Vector4>& points, PathType type) {
  const int last = static_cast<int>(points.size()) - 1;
  // The first and last legs lack an outer neighbour, so the end point stands in for it.
  const auto point = [&](int index) { return points[Clamp(index, 0, last)]; };
  const int samples = type == PathType::Linear ? 1 : SamplesPerCurve;
  AnimationCurve path;
  path.AddKey({0, points[0]});
  for (int leg = 0; leg < last; ++leg) {
    for (int sample = 1; sample <= samples; ++sample) {
      const float share = static_cast<float>(sample) / static_cast<float>(samples);
      // The last sample takes the given point itself, so rounding in the spline cannot make the
      // path miss it.
      const Vector4 position = sample == samples
                                   ? point(leg + 1)
                                   : CatmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), share);
      // Keys are spaced by distance, which keeps the speed even: stops at (0,0), (3,0) and (3,4)
      // get times 0, 3 and 7, so half the progress is 3.5 units along.
      path.AddKey({path.Duration() + (position - path.Keys().back().Value).Magnitude(), position});
    }
  }
  return path;
}

Route Following(const Array<Vector3>& points, PathType type) {
  return [points, type, path = AnimationCurve()](Vector4 from, Vector4, float progress) mutable {
    // The path needs the start value, which arrives only with the first call. It is then kept, and
    // later values of `from` are ignored.
    if (path.IsEmpty()) {
      std::vector<Vector4> stops{from};
      for (const Vector3 point : points) stops.push_back(TweenValue(point).Components);
      path = MeasurePath(stops, type);
    }
    return path.EvaluateAll(progress * path.Duration());
  };
}

}  // namespace

Tween Tween::AnchoredMove(const Ref<Object>& target, Vector2 to, float seconds) {
  return Run(target, Channel::AnchoredPosition(target), to, seconds);
}

Tween Tween::AnchoredMoveX(const Ref<Object>& target, float to, float seconds) {
  // Writing one axis alone lets a separate tween move the other at the same time.
  return Run(target, Channel::AnchoredPosition(target).Axis(X), to, seconds);
}

Tween Tween::AnchoredMoveY(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::AnchoredPosition(target).Axis(Y), to, seconds);
}

Tween Tween::LocalMove(const Ref<Object>& target, Vector3 to, float seconds) {
  return Run(target, Channel::LocalPosition(target), to, seconds);
}

Tween Tween::LocalMoveX(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::LocalPosition(target).Axis(X), to, seconds);
}

Tween Tween::LocalMoveY(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::LocalPosition(target).Axis(Y), to, seconds);
}

Tween Tween::Move(const Ref<Object>& target, Vector3 to, float seconds) {
  return Run(target, Channel::WorldPosition(target), to, seconds);
}

Tween Tween::Scale(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::Scale(target), to, seconds);
}

Tween Tween::Scale(const Ref<Object>& target, Vector3 to, float seconds) {
  return Run(target, Channel::Scale(target), to, seconds);
}

Tween Tween::ScaleX(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::Scale(target).Axis(X), to, seconds);
}

Tween Tween::ScaleY(const Ref<Object>& target, float to, float seconds) {
  return Run(target, Channel::Scale(target).Axis(Y), to, seconds);
}

Tween Tween::SizeDelta(const Ref<Object>& target, Vector2 to, float seconds) {
  return Run(target, Channel::SizeDelta(target), to, seconds);
}

Tween Tween::Rotate(const Ref<Object>& target, Vector3 to, float seconds) {
  return Run(target, Channel::Angles(target), to, seconds, ShortestTurn);
}

Tween Tween::RotateBy(const Ref<Object>& target, Vector3 degrees, float seconds) {
  // Without ShortestTurn, so that 720 degrees makes two full turns instead of none.
  return Run(target, Channel::Angles(target), degrees, seconds).SetRelative();
}

Tween Tween::Fade(const Ref<Object>& target, float alpha, float seconds) {
  return Run(target, Channel::Alpha(target), alpha, seconds);
}

Tween Tween::Tint(const Ref<Object>& target, Color to, float seconds) { return Field(target, "color", to, seconds); }

Tween Tween::Field(const Ref<Object>& target, std::string_view name, TweenValue to, float seconds) {
  return Run(target, Channel::Named(target, name), to, seconds);
}

Tween Tween::ShakePosition(const Ref<Object>& target, float strength, float seconds, ShakeOptions options) {
  // The 0 is unused, as the shaking route ignores its target value. The ease is linear because the
  // curve's keys carry their own.
  return Run(target, Channel::LocalPosition(target), 0, seconds, Shaking(strength, seconds, options))
      .SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(const Ref<Object>& target, float strength, float seconds, ShakeOptions options) {
  return Run(target, Channel::Scale(target), 0, seconds, Shaking(strength, seconds, options)).SetEase(Ease::Linear);
}

Tween Tween::Jump(const Ref<Object>& target, Vector3 to, float height, int hops, float seconds) {
  return Run(target, Channel::WorldPosition(target), to, seconds, Hopping(height, hops)).SetEase(Ease::Linear);
}

Tween Tween::LocalJump(const Ref<Object>& target, Vector3 to, float height, int hops, float seconds) {
  return Run(target, Channel::LocalPosition(target), to, seconds, Hopping(height, hops)).SetEase(Ease::Linear);
}

Tween Tween::Path(const Ref<Object>& target, const Array<Vector3>& points, float seconds, PathType type) {
  // The route takes its stops from the points, so the 0 passed as the target has no effect.
  return Run(target, Channel::WorldPosition(target), 0, seconds, Following(points, type));
}

Tween Tween::LocalPath(const Ref<Object>& target, const Array<Vector3>& points, float seconds, PathType type) {
  return Run(target, Channel::LocalPosition(target), 0, seconds, Following(points, type));
}

}  // namespace Engine
