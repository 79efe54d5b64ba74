#pragma once

#include "engine/ui/slider.h"
#include "game/prelude.h"

namespace Shared {
struct RaidBossInfo;
}

namespace Game {

/// What every `<Gauge>` of a layout is.
class Gauge : public ProgressBar {
  COMPONENT(Gauge, ProgressBar);

 public:
  float FillAmount() const { return Value(); }
  void SetFillAmount(float share) { SetValue(share); }
  /// Empty when there is no whole.
  void SetFillAmount(double part, double whole) { SetValue(whole > 0 ? static_cast<float>(part / whole) : 0); }
};

/// `<GaugeMilestone>`: a gauge with marks along it.
class GaugeMilestone : public Gauge {
  COMPONENT(GaugeMilestone, Gauge);

 public:
  /// Adds a mark at each share, other than at the two ends.
  void Initialize(const Array<float>& rates);
  /// Marks the boss's HP bonuses.
  void Initialize(const Ref<RaidBossInfo>& boss);
  /// Marks the boss's local-point bonuses, on a scale that ends at the last of them.
  void InitializeLocalPoints(int bossId);

 private:
  Ref<RectTransform> _milestoneBase;
  Array<Ref<RectTransform>> _marks;
};

/// `<GaugeSubBalloon>`: a small label that its owner places over a gauge.
class GaugeSubBalloon : public Component {
  COMPONENT(GaugeSubBalloon, Component);

 public:
  Ref<Engine::Text> Text;
  Ref<GameObject> Balloon;
};

}  // namespace Game
