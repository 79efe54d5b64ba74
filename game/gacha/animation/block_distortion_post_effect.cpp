#include "game/gacha/animation/block_distortion_post_effect.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game {

REGISTER(BlockDistortionPostEffect, DistortionX);

namespace {

constexpr char DistortionProperty[] = "_DistortionX";

// Bands of the picture slip left or right, with a new choice of bands twenty times a second; at 0 it is the picture as
// it is. A band shows what lay beside it, held to the picture's edge.
const Shader BlockDistortion("Gacha/BlockDistortion", R"(
  uniform float _DistortionX;
  float Noise(float seed) { return fract(sin(seed) * 43758.5453); }
  vec4 Shade() {
    float band = floor(gl_FragCoord.y / uTargetSize.y * 28.0);
    float tick = floor(uTime * 20.0);
    float chance = Noise(band * 91.7 + tick * 47.3);
    float side = Noise(band * 13.1 + tick * 7.9) > 0.5 ? 1.0 : -1.0;
    float shift = chance > 0.5 ? side * (chance - 0.5) * 2.0 * _DistortionX : 0.0;
    return SharpBackdrop(vec2(shift, 0.0)) * Standard().a;
  }
)",
                                     "_DistortionX=0");

}  // namespace

void BlockDistortionPostEffect::UpdateMaterial() {
  const Ref<Material>& material = EffectMaterial();
  if (!_hasDistortion) _hasDistortion = material->HasProperty(DistortionProperty);
  if (*_hasDistortion) material->SetFloat(DistortionProperty, DistortionX / DistortionUnit);
}

}  // namespace Game
