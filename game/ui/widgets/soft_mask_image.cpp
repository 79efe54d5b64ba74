/*
 * Draws a picture cut out by the alpha of an image's sprite. SetColorTexture stores the picture
 * and marks the mesh dirty; FinishMesh then hands the picture, its crop and its turn to a material
 * whose shader places them. The subclasses only steer those inputs: one changes the angle in
 * Update, the other sets the crop before it passes the picture on.
 */
#include "game/ui/widgets/soft_mask_image.h"

#include "engine/async/time.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Game {
namespace {

// Shapes need the second coordinate for themselves, so the picture is placed from the first: _MaskUv is the part of
// the sprite's texture that covers the rectangle.
const Shader SoftMask(UISoftMaskImage::ShaderName, R"(
  uniform sampler2D _ColorTex;
  uniform vec4 _MaskUv;
  uniform vec4 _ColorUv;
  uniform vec2 _Turn;
  vec4 Shade() {
    vec2 place = (vUv - _MaskUv.xy) / _MaskUv.zw - 0.5;
    place = vec2(_Turn.x * place.x - _Turn.y * place.y, _Turn.y * place.x + _Turn.x * place.y) + 0.5;
    vec4 picture = texture(_ColorTex, _ColorUv.xy + _ColorUv.zw * place);
    return picture * vec4(vColor.rgb / max(vColor.a, 0.001), 1.0) * Standard().a;
  }
)");

Vector4 ToVector(Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

REGISTER(UISoftMaskImage, _colorTexture);
REGISTER(UIRotateSoftMaskImage, _speed);
REGISTER(UIFixedSoftMaskImage);

void UISoftMaskImage::SetColorTexture(const Ref<Texture>& texture) {
  if (texture) _colorTexture = texture;
  SetVerticesDirty();
}

void UISoftMaskImage::FinishMesh(Mesh& mesh, Ref<Material>& material) {
  if (_colorTexture) {
    if (!_maskMaterial) _maskMaterial = New<Material>(ShaderName);
    _maskMaterial->SetTexture(ShaderMaskPropertyName, _colorTexture);
    _maskMaterial->SetVector("_MaskUv", ToVector(ShownUv()));
    _maskMaterial->SetVector("_ColorUv", ToVector(_colorUv));
    // Angle 0 gives (1, 0), which leaves every place as it is.
    _maskMaterial->SetVector("_Turn", {std::cos(_colorAngle), std::sin(_colorAngle)});
    material = _maskMaterial;
  } else {
    // Without a picture there is nothing to mask, so the emptied mesh draws nothing.
    mesh.Clear();
  }
  Base::FinishMesh(mesh, material);
}

// The angle comes from the clock, not from steps added up, so late frames cause no drift: speed 2
// at time 3 gives 6 radians.
void UIRotateSoftMaskImage::Update() { Change(_colorAngle, static_cast<float>(Time::Now() * _speed)); }

void UIFixedSoftMaskImage::SetColorTexture(const Ref<Texture>& texture) {
  if (const auto mask = ShownTexture(); mask && texture) {
    _colorUv = texture->UvOf(CropOf({texture->Width(), texture->Height()}, {mask->Width(), mask->Height()}));
  }
  Base::SetColorTexture(texture);
}

RectInt UIFixedSoftMaskImage::CropOf(Vector2Int picture, Vector2Int mask) {
  if (mask.x > mask.y) {
    const int cut = (picture.y - picture.y * mask.y / mask.x) / 2;
    return {0, cut, picture.x, picture.y - 2 * cut};
  }
  // The full height stays and the sides go: a 600 by 400 picture for a 100 by 200 mask loses 200
  // at each side. A picture too narrow for that shape would give a negative cut, so it stays
  // whole.
  const int cut = std::max(0, (picture.x - picture.y * mask.x / mask.y) / 2);
  return {cut, 0, picture.x - 2 * cut, picture.y};
}

}  // namespace Game
