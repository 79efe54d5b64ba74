/*
 * Holds a map's scenery animation still and samples it at the time that matches a block position.
 */
#include "game/challenges/quest/quest_map_background_object.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"

namespace Game {

REGISTER(QuestMapBackgroundObject, _backgroundAnimation, _animationFrameRate);

void QuestMapBackgroundObject::Start() {
  const auto& states = _backgroundAnimation->States();
  if (states.Any()) {
    _state = states.First();
    _backgroundAnimation->Play(_state->Name());
    _state->Speed = 0;
  }
  SetBlock(0);
}

void QuestMapBackgroundObject::SetBlock(float blockPosition) {
  if (!_state) return;
  // Block 3 at 30 frames a second gives 3 / 30 = 0.1 seconds.
  _state->Time = TimeOf(blockPosition, _animationFrameRate);
  _backgroundAnimation->Sample();
}

}  // namespace Game
