/*
 * Feeds the shader that distorts and recolours the picture behind a unit's logo. UpdateMaterial
 * sends the sway and the switches from the fields, while SetBackgroundColor writes its colour
 * straight into the material.
 */
#include "game/gacha/animation/unit_logo_distortion_post_effect.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game {

REGISTER(UnitLogoDistortionPostEffect, _distortionX, _useColor);

namespace {

// These names have to match the uniforms and the defaults in the shader text letter for letter, as
// the compiler cannot check them.
constexpr char DistortionProperty[] = "_DistortionX";
constexpr char BackgroundProperty[] = "_BackgroundColor";
// The outline filter runs first and the colour map then works on its level. A flat area of
// brightness 0.8 has no edges and keeps a quarter, 0.2, which the map turns into 0.61 of the
// background colour.
constexpr char SobelProperty[] = "_UseSobelFilter";
constexpr char ColorMapProperty[] = "_UseColorMap";

// Bands sway on a wave that jumps twenty-four times a second. The outline filter weighs the brightness of the four
// neighbours; the colour map runs from the background colour through the brightness to white.
const Shader UnitLogoDistortion("Gacha/UnitLogoDistortion", R"(
  uniform float _DistortionX;
  uniform vec4 _BackgroundColor;
  uniform float _UseSobelFilter;
  uniform float _UseColorMap;
  float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
  vec4 Shade() {
    float band = floor(gl_FragCoord.y / uTargetSize.y * 36.0);
    float tick = floor(uTime * 24.0);
    float sway = sin(band * 12.9898 + tick * 3.17) * (0.6 + 0.4 * sin(band * 0.7 + tick));
    vec2 offset = vec2(sway * _DistortionX, 0.0);
    vec4 color = SharpBackdrop(offset);
    float level = Brightness(color);
    if (_UseSobelFilter > 0.5) {
      vec2 step = 1.5 / uTargetSize;
      float left = Brightness(SharpBackdrop(offset - vec2(step.x, 0.0)));
      float right = Brightness(SharpBackdrop(offset + vec2(step.x, 0.0)));
      float down = Brightness(SharpBackdrop(offset - vec2(0.0, step.y)));
      float up = Brightness(SharpBackdrop(offset + vec2(0.0, step.y)));
      level = clamp(length(vec2(right - left, up - down)) * 3.0 + level * 0.25, 0.0, 1.0);
      color = vec4(vec3(level), 1.0);
    }
    if (_UseColorMap > 0.5) {
      vec3 mapped = level < 0.5 ? mix(_BackgroundColor.rgb * 0.35, _BackgroundColor.rgb, level * 2.0)
                                : mix(_BackgroundColor.rgb, vec3(1.0), level * 2.0 - 1.0);
      color = vec4(mapped, 1.0);
    }
    return color * Standard().a;
  }
)",
                                        "_DistortionX=0; _BackgroundColor=#000; _UseSobelFilter=0; _UseColorMap=0");

}  // namespace

// UpdateMaterial does not send this colour, so it stays until the next call. It shows only while
// the colour map is on.
void UnitLogoDistortionPostEffect::SetBackgroundColor(Color color) { EffectMaterial()->SetColor(BackgroundProperty, color); }

void UnitLogoDistortionPostEffect::UpdateMaterial() {
  const Ref<Material>& material = EffectMaterial();
  // A _distortionX of 30 sends 0.03. The sway factor in the shader lies between -1 and 1, so no
  // band moves further than that to either side.
  material->SetFloat(DistortionProperty, _distortionX / DistortionUnit);
  // One flag drives both switches; the shader takes anything above 0.5 as on.
  material->SetFloat(SobelProperty, _useColor ? 1.0f : 0.0f);
  material->SetFloat(ColorMapProperty, _useColor ? 1.0f : 0.0f);
}

}  // namespace Game
