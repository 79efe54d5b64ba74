#pragma once

#include "game/gacha/animation/gacha_animation_pieces.h"

namespace Game {

/// Tears its layer into rows that slip sideways, as far as `DistortionX` thousandths of the picture's width, which the
/// scene's clips animate. The layer's pictures draw with the material "UI/BlockDistortion".
class BlockDistortionPostEffect : public GachaAnimationPostEffect {
  COMPONENT(BlockDistortionPostEffect, GachaAnimationPostEffect);

 public:
  static constexpr float DistortionUnit = 1000;

  void UpdateMaterial() override;

  float DistortionX = 0;
};

}  // namespace Game
