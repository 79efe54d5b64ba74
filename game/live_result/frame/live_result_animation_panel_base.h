#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A panel of the results that is hidden until it comes in with its clip.
class LiveResultAnimationPanelBase : public Component {
  COMPONENT(LiveResultAnimationPanelBase, Component);

 public:
  /// Without the animation it is in its final state at once.
  Task<> ShowAsync(bool isPlayAnimation = true);

  /// How long the panel's numbers count.
  float TextAnimationDuration = 0.3f;

 private:
  Ref<Animation> _animation;
};

}  // namespace Game
