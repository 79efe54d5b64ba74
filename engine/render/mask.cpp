/*
 * Describes a mask's shape from its own rectangle and softness, and from the corners and picture
 * of an image on the same object.
 */
#include "engine/render/mask.h"

#include "engine/render/batcher.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {

REGISTER(Mask, _showMaskGraphic, _maskSoftness);
static const ImpliedComponent implied(&TypeOf<Mask>, {"mask", "maskSoftness", "showMaskGraphic"});

MaskShape Mask::Shape() const {
  MaskShape shape{.HalfSize = GetRectTransform()->Size() / 2, .Softness = _maskSoftness};
  if (const auto image = GetComponent<PictureGraphic>()) {
    // A corner radius can be at most half the shorter side, so a box of 100 by 40 gets no radius
    // above 20.
    const float limit = std::min(shape.HalfSize.x, shape.HalfSize.y);
    const Vector4 radii = image->Radii();
    shape.Radii = {std::min(radii.x, limit), std::min(radii.y, limit), std::min(radii.z, limit),
                   std::min(radii.w, limit)};
    shape.Texture = image->ShownTexture().Get();
    shape.Uv = image->ShownUv();
  }
  return shape;
}

bool Mask::ReadAttribute(std::string_view name, std::string_view value) {
  // The attribute "mask" switches the component itself on or off instead of setting a field; other
  // names are left to the caller by returning false.
  if (name != "mask") return false;
  bool masks = true;
  ParseField(value, masks);
  SetEnabled(masks);
  return true;
}

}  // namespace Engine
