/*
 * Moves a bullet along a quadratic Bezier curve and bursts it at the end. Play draws the scattered
 * points and starts the clock, and Update flies the curve until it sets isHit, after which it
 * rests until Play is called again on the same object.
 */
#include "game/live/show/stage/raid_boss_attack_effect.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace Game {
namespace {

float Scatter(float width) { return Random::Range(-width, width); }

}  // namespace

REGISTER(RaidBossAttackEffect, bulletAnimation, _beginPosition, _defaultEndPosition, _endPositionBlur,
         _controlPointBlur, _controlPoint, _endPosition);

void RaidBossAttackEffect::Play() {
  GetGameObject()->SetActive(true);
  _beginTime = Time::Now();
  isHit = false;
  bulletAnimation->Restart("bullet_move");
  _controlPoint.y = _defaultEndPosition.y + Scatter(_controlPointBlur);
  _endPosition.x = _defaultEndPosition.x + Scatter(_endPositionBlur);
  _endPosition.y = _defaultEndPosition.y + Scatter(_endPositionBlur);
  GetTransform()->SetLocalPosition(_beginPosition);
}

void RaidBossAttackEffect::Update() {
  if (isHit) return;
  const auto elapsed = static_cast<float>(Time::Now() - _beginTime);
  if (elapsed < AnimationSeconds) {
    const float share = elapsed / AnimationSeconds;
    // Eases out: at half the time, 0.35 s, t is already 0.5 * 1.5 = 0.75, and the speed of t falls
    // to zero at the end.
    const float t = Clamp01(share * (2 - share));
    GetTransform()->SetLocalPosition(
        Lerp(Lerp(_beginPosition, _controlPoint, t), Lerp(_controlPoint, _endPosition, t), t));
    return;
  }
  isHit = true;
  GetTransform()->SetLocalPosition(_endPosition);
  bulletAnimation->Restart("bullet_hit");
}

}  // namespace Game
