#include "engine/render/graphics_device.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

const Shader BlurPass("Hidden/BlurPass", R"(
  uniform vec2 _Direction;
  vec4 Shade() {
    // Nine binomial taps, folded into five by sampling between texels.
    vec2 near = _Direction * uTexelSize * 1.3846;
    vec2 far = _Direction * uTexelSize * 3.2308;
    vec4 sum = MainTexture(vUv) * 0.2270 + (MainTexture(vUv + near) + MainTexture(vUv - near)) * 0.3162 +
               (MainTexture(vUv + far) + MainTexture(vUv - far)) * 0.0703;
    return vec4(sum.rgb, 1.0);
  }
)");

}  // namespace

int GraphicsDevice::BlurPasses(const Material& material) const {
  if (material.IsKeywordEnabled("_QUALITY_LOW")) return 1;
  return _isSoftware || material.IsKeywordEnabled("_QUALITY_MID") ? 2 : 4;
}

Vector2Int GraphicsDevice::BackdropSize(Vector2Int targetSize, const Material& material) const {
  if (material.GetShader()->ReadsSharpBackdrop()) return targetSize;
  // The blur spans about the same share of the screen at every quality: more passes over a finer copy.
  const float longerSide = 200 * std::sqrt(static_cast<float>(BlurPasses(material)));
  const float rate = std::min(longerSide / static_cast<float>(std::max(targetSize.x, targetSize.y)), 1.0f);
  return {std::max(1, RoundToInt(targetSize.x * rate)), std::max(1, RoundToInt(targetSize.y * rate))};
}

std::optional<int> GraphicsDevice::BackdropReach(const Material& material) const {
  if (material.GetShader()->ReadsSharpBackdrop()) return std::nullopt;
  // Each pass reads four pixels along its way, between the third and the fourth; the drawing, the copy and the
  // filtered reading of the result one each, and one more for the rounding.
  return BlurPasses(material) * 4 + 4;
}

Ref<RenderTexture> GraphicsDevice::BackdropOf(RenderTexture* source, const Material& material) {
  if (!material.GetShader()->ReadsSharpBackdrop()) return BlurredCopy(source, material);
  const Ref<RenderTexture> copy = Borrow(SizeOf(source));
  Copy(source, copy.Get());
  return copy;
}

Ref<RenderTexture> GraphicsDevice::BlurredCopy(RenderTexture* source, const Material& material) {
  // A copy that shrinks by more than this skips so many pixels that the blur would flicker.
  constexpr int LargestStep = 3;
  const Vector2Int finalSize = BackdropSize(SizeOf(source), material);
  Vector2Int size = SizeOf(source);
  Ref<RenderTexture> blurred;
  do {
    size = {std::max(size.x / LargestStep, finalSize.x), std::max(size.y / LargestStep, finalSize.y)};
    const Ref<RenderTexture> smaller = Borrow(size);
    Copy(blurred ? blurred.Get() : source, smaller.Get());
    blurred = smaller;
  } while (size != finalSize);

  Ref<RenderTexture> other = Borrow(size);
  Material pass(BlurPass.Name());
  for (int step = 0; step < BlurPasses(material) * 2; ++step) {
    pass.SetVector("_Direction", step % 2 ? Vector4{0, 1} : Vector4{1, 0});
    DrawFullTarget(*blurred, other.Get(), &pass);
    std::swap(blurred, other);
  }
  return blurred;
}

}  // namespace Engine
