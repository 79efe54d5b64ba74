#include "game/gacha/animation/block_distortion_post_effect.h"

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game {

REGISTER(BlockDistortionPostEffect, DistortionX);

namespace {

constexpr char Property[] = "_DistortionX";

// Rows of the picture slip left or right, a new choice of rows twenty times a second; at 0 it is the picture as it is.
const Shader BlockDistortion("UI/BlockDistortion", R"(
  uniform float _DistortionX;
  float Noise(float seed) { return fract(sin(seed) * 43758.5453); }
  vec4 Shade() {
    float row = floor(vUv.y * 28.0);
    float tick = floor(uTime * 20.0);
    float chance = Noise(row * 91.7 + tick * 47.3);
    float side = Noise(row * 13.1 + tick * 7.9) > 0.5 ? 1.0 : -1.0;
    float shift = chance > 0.5 ? side * (chance - 0.5) * 2.0 * _DistortionX : 0.0;
    return MainTexture(vec2(clamp(vUv.x + shift, 0.0, 1.0), vUv.y)) * vColor;
  }
)",
                                     "_DistortionX=0");

}  // namespace

void BlockDistortionPostEffect::UpdateMaterial() {
  for (const auto& drawable : _layer->GetComponentsInChildren<Drawable>(true)) {
    const auto& material = drawable->GetMaterial();
    if (material && material->GetShader()->Declares(Property)) material->SetFloat(Property, DistortionX / DistortionUnit);
  }
}

}  // namespace Game
