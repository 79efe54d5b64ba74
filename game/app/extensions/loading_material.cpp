#include "game/app/extensions/loading_material.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Game {
namespace {

// The sweep follows the screen rather than the graphic, so one material serves every size and a list loads as a whole.
const Shader Loading("ZVN/UI/Loading", R"(
  vec4 Shade() {
    float sweep = fract((gl_FragCoord.x + gl_FragCoord.y * 0.4) / 600.0 - uTime * 0.9);
    float glint = smoothstep(0.3, 0.5, sweep) * smoothstep(0.7, 0.5, sweep);
    return vec4(mix(vec3(0.137, 0.153, 0.302), vec3(0.227, 0.251, 0.475), glint), 1.0) * Standard().a;
  }
)");

}  // namespace

Ref<Material> GetLoadingMaterial() {
  static const auto material = New<Material>(Loading.Name());
  return material;
}

}  // namespace Game
