#pragma once

#include "engine/render/graphic.h"
#include "game/prelude.h"

namespace Game {

/// Sweeps a highlight over the graphic on its object while it is enabled. All sweeps follow one clock, so icons shine
/// in step however late their pictures arrive.
class ShinyEffect : public GraphicEffect {
  COMPONENT(ShinyEffect, GraphicEffect);

 public:
  /// A graphic with a material of its own, such as the one for loading, keeps that.
  Ref<Material> ModifyMaterial(const Ref<Material>& material) override;
};

}  // namespace Game
