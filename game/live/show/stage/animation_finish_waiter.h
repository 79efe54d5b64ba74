#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Switches an effect's object off once its animation has ended.
class AnimationFinishWaiter : public Component {
  COMPONENT(AnimationFinishWaiter, Component);

  void Update() override;

  Ref<Animation> _animation;
};

}  // namespace Game
