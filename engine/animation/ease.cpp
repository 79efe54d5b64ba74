#include "engine/animation/ease.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

/// The accelerating form, from which the other two are mirrored. Half of an in-out ease swings wider, to make up for
/// being squeezed.
float EaseIn(Family family, float t, bool isHalf) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (ElasticPeriod * (isHalf ? 1.5f : 1)));
    case Family::Back: {
      const float overshoot = BackOvershoot * (isHalf ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;

  // The eases are declared family by family, each as in, out and in-out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, false);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace Engine
