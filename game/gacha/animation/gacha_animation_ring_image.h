#pragma once

#include "engine/render/graphic.h"
#include "game/prelude.h"

namespace Game {

/// Draws the graphic on its object as a segment of a ring: only within `_radius` of its middle (1 reaches its edge) and
/// between `_startAngle` and `_endAngle`, in degrees clockwise from the top, turned on by `_angleOffset`. The graphic's
/// material must be "Gacha/Ring" or another that reads the four; with any other it is drawn as it is. Clips animate
/// all four.
class GachaAnimationRingImage : public GraphicEffect {
  COMPONENT(GachaAnimationRingImage, GraphicEffect);

 public:
  /// The material that the graphic draws with: its own copy of `material` with the ring's values, or `material` as
  /// it is when the ring is off or the material lacks any of them.
  Ref<Material> GetModifiedMaterial(const Ref<Material>& material);

 private:
  Ref<Material> ModifyMaterial(const Ref<Material>& material) override { return GetModifiedMaterial(material); }
  void OnDisable() override;

  float _radius = 1;
  float _startAngle = 0;
  float _endAngle = 360;
  float _angleOffset = 0;
  /// Its own copy of the graphic's material, made when first needed and dropped while it is off.
  Ref<Material> _ringMaterial;
};

}  // namespace Game
