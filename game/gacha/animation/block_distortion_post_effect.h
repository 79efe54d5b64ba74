#pragma once

#include "game/gacha/animation/gacha_animation_pieces.h"

namespace Game {

/// Tears the picture into bands that slip sideways, as far as `DistortionX` thousandths of its width, which the scene's
/// clips animate. Its material's shader is "Gacha/BlockDistortion", or another that reads "_DistortionX".
class BlockDistortionPostEffect : public GachaAnimationPostEffect {
  COMPONENT(BlockDistortionPostEffect, GachaAnimationPostEffect);

 public:
  static constexpr float DistortionUnit = 1000;

  void UpdateMaterial() override;

  float DistortionX = 0;

 private:
  /// Whether the material has the property, looked up on first use.
  std::optional<bool> _hasDistortion;
};

}  // namespace Game
