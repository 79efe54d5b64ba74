#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "pumice/prelude.h"

namespace Pumice {

/// For a graphic or a sprite renderer.
template <class Colored>
void SetAlpha(const Colored& target, float alpha) {
  Color color = target->GetColor();
  color.a = Clamp01(alpha);
  target->SetColor(color);
}

/// Keeps the target's alpha.
template <class Colored>
void SetRGB(const Colored& target, Color color) {
  color.a = target->GetColor().a;
  target->SetColor(color);
}

/// Of the whole texture unless an area is given.
Ref<Sprite> ToSprite(const Ref<Texture>& texture, std::optional<Rect> area = {}, Vector4 border = {},
                     Vector2 pivot = Vector2::Half);

/// A bilinear resampling at `rate` times the size. Textures keep their size for life, so the result is a new one.
Ref<Texture> Resize(const Ref<Texture>& texture, float rate);

}  // namespace Pumice
