#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A bullet that a well-judged note fires from the deck at the opponent: it flies a curve, fast at first and slowing
/// down, and bursts where it lands. Where it lands and how high it flies scatter a little from shot to shot.
class RaidBossAttackEffect : public Component {
  COMPONENT(RaidBossAttackEffect, Component);

 public:
  static constexpr float AnimationSeconds = 0.7f;

  void Play();

  bool IsHit() const { return isHit; }
  Vector3 ControlPoint() const { return _controlPoint; }
  Vector3 EndPosition() const { return _endPosition; }

 private:
  void Update() override;

  Ref<Animation> bulletAnimation;
  /// In the parent's units.
  Vector3 _beginPosition;
  Vector3 _defaultEndPosition;
  float _endPositionBlur = 0;
  float _controlPointBlur = 0;
  /// The flight's curve; what a flight leaves of them is as the scene set it.
  Vector3 _controlPoint;
  Vector3 _endPosition;

  double _beginTime = 0;
  bool isHit = true;
};

}  // namespace Game
