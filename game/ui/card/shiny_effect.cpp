#include "game/ui/card/shiny_effect.h"

#include "engine/render/shader.h"
#include "engine/text/text.h"

namespace Game {

namespace {

// Letters have no texture coordinates that span them, so there the highlight crosses each around its centre.
const Shader Shine("ZVN/UI/Shine", R"(
  vec4 Shade() {
  #ifdef LETTERS
    vec2 place = vUv1 / 160.0 + 0.5;
  #else
    vec2 place = vUv;
  #endif
    float centre = fract(uTime / 2.4) * 4.0 - 0.5;
    float glint = smoothstep(0.2, 0.0, abs(place.x * 0.7 + place.y * 0.3 - centre));
    vec4 color = Standard();
    return vec4(mix(color.rgb, vec3(color.a), glint * 0.7), color.a);
  }
)");

}  // namespace

REGISTER(ShinyEffect);

Ref<Material> ShinyEffect::ModifyMaterial(const Ref<Material>& material) {
  static const auto forPictures = Material::Parse(Shine.Name());
  static const auto forLetters = Material::Parse(Shine.Name() + "; LETTERS");
  if (material) return material;
  return GetComponent<Text>() ? forLetters : forPictures;
}

}  // namespace Game
