/*
 * Gives each clip the number of the name list it stands in.
 */
#include "game/live/stage/animation_layer_config.h"

#include "engine/animation/animation.h"
#include "engine/core/strings.h"

namespace Game {

REGISTER(AnimationLayerConfig, _layers);

void AnimationLayerConfig::Apply(Animation& animation) const {
  for (const auto& state : animation.States()) {
    const auto lists = [&](const std::string& names) { return Split(names, ' ').Contains(state->Name()); };
    // The first list with the name wins; found at index 1, the clip gets layer 2.
    state->Layer = _layers.FindIndex(lists) + 1;
  }
}

}  // namespace Game
