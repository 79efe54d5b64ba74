#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Sorts an animation's clips into layers, so that those of different layers can play together.
class AnimationLayerConfig : public Component {
  COMPONENT(AnimationLayerConfig, Component);

 public:
  /// A clip that is not listed gets layer 0.
  void Apply(Animation& animation) const;

 private:
  /// The clip names of layers 1, 2 and so on, apart by spaces.
  Array<std::string> _layers;
};

}  // namespace Game
