#pragma once

#include "game/gacha/animation/gacha_animation_pieces.h"

namespace Game {

/// The navigation card's noise over her unit's logo: bands of the picture sway sideways by `_distortionX` thousandths
/// of its width and, with `_useColor`, the picture turns into its bright outlines over the character's colour. The
/// scene's clips animate both.
class UnitLogoDistortionPostEffect : public GachaAnimationPostEffect {
  COMPONENT(UnitLogoDistortionPostEffect, GachaAnimationPostEffect);

 public:
  static constexpr float DistortionUnit = 1000;

  void SetBackgroundColor(Color color);
  void UpdateMaterial() override;

 private:
  float _distortionX = 0;
  bool _useColor = false;
};

}  // namespace Game
