#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Animation;
class AnimationState;
}  // namespace Engine

namespace Game {

/// A map's scenery, on the root of its asset. Its animation never runs by itself: the road's scroll shows one frame
/// of it for each block, so the scenery changes as the player walks on.
class QuestMapBackgroundObject : public Component {
  COMPONENT(QuestMapBackgroundObject, Component);

 public:
  /// The frames a second of the scenery's animation, never fewer than this.
  static constexpr int MinimumFrameRate = 30;

  /// Seconds into the animation for a block position, counted in blocks from the first.
  static float TimeOf(float blockPosition, int frameRate) {
    return blockPosition / static_cast<float>(std::max(frameRate, MinimumFrameRate));
  }

  /// The block under the middle of the view, with fractions between two.
  void SetBlock(float blockPosition);

 private:
  void Start() override;

  Ref<Engine::Animation> _backgroundAnimation;
  int _animationFrameRate = MinimumFrameRate;
  Ref<Engine::AnimationState> _state;
};

}  // namespace Game
