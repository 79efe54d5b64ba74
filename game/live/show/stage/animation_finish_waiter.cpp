/*
 * Checks the animation in each update and counts one that never started as ended.
 */
#include "game/live/show/stage/animation_finish_waiter.h"

#include "engine/animation/animation.h"

namespace Game {

REGISTER(AnimationFinishWaiter, _animation);

void AnimationFinishWaiter::Update() {
  if (!_animation->IsPlaying()) SetActive(false);
}

}  // namespace Game
