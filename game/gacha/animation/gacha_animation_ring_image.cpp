/*
 * Cuts a graphic down to a ring segment by drawing it with a material of the component's own.
 * GetModifiedMaterial takes the graphic's material, copies it and writes the four ring values over
 * the copy; the shader here turns them into a mask over the usual shading. Disabling the component
 * drops the copy and marks the graphic dirty.
 */
#include "game/gacha/animation/gacha_animation_ring_image.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game {

REGISTER(GachaAnimationRingImage, _radius, _startAngle, _endAngle, _angleOffset);

namespace {

// These names must stay equal to the shader's uniforms, because HasProperty and SetFloat look the
// values up by text.
constexpr char RadiusProperty[] = "_Radius";
constexpr char StartAngleProperty[] = "_StartAngle";
constexpr char EndAngleProperty[] = "_EndAngle";
constexpr char AngleOffsetProperty[] = "_AngleOffset";

// A shape is measured from its middle in halves of its size, a picture by its texture's place; the segment's ends are
// softened over a degree.
const Shader Ring("Gacha/Ring", R"(
  uniform float _Radius;
  uniform float _StartAngle;
  uniform float _EndAngle;
  uniform float _AngleOffset;
  vec4 Shade() {
    vec2 point = vParameters.x > 0.0 ? vUv1 / vParameters.xy : vUv * 2.0 - 1.0;
    float angle = mod(degrees(atan(point.x, point.y)) - _AngleOffset, 360.0);
    float inside = smoothstep(_StartAngle - 0.5, _StartAngle + 0.5, angle) *
                   (1.0 - smoothstep(_EndAngle - 0.5, _EndAngle + 0.5, angle)) *
                   (1.0 - step(_Radius, length(point)));
    return Standard() * inside;
  }
)",
                      "_Radius=1; _StartAngle=0; _EndAngle=360; _AngleOffset=0");

}  // namespace

Ref<Material> GachaAnimationRingImage::GetModifiedMaterial(const Ref<Material>& material) {
  if (!IsActiveAndEnabled() || !GetComponent<Graphic>() || !material) return material;
  for (const char* property : {RadiusProperty, StartAngleProperty, EndAngleProperty, AngleOffsetProperty}) {
    if (!material->HasProperty(property)) return material;
  }
  // The clone is made once, but the source is copied into it on each call so that changes to the
  // source show. The ring's values go in afterwards, since the copy overwrites them.
  if (!_ringMaterial) _ringMaterial = material->Clone();
  *_ringMaterial = *material;
  _ringMaterial->SetFloat(RadiusProperty, _radius);
  _ringMaterial->SetFloat(StartAngleProperty, _startAngle);
  _ringMaterial->SetFloat(EndAngleProperty, _endAngle);
  _ringMaterial->SetFloat(AngleOffsetProperty, _angleOffset);
  return _ringMaterial;
}

void GachaAnimationRingImage::OnDisable() {
  _ringMaterial = {};
  SetGraphicDirty();
}

}  // namespace Game
