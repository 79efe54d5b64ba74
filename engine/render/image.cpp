/*
 * Builds the meshes of pictures: FillMesh decides how the fill amount applies, then the virtual
 * AddPicture fits or slices the picture into the rectangle it is given. Image and RawImage step in
 * at AddPicture for their special cases and otherwise fall back on the shared version.
 */
#include "engine/render/image.h"

#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

void Resize(RectTransform& rect, Vector2 size) {
  rect.SetAutoSize(0, false);
  rect.SetAutoSize(1, false);
  rect.SetSize(size);
}

}  // namespace

REGISTER(PictureGraphic, DECORATION_FIELDS, _fit, _fill, _fillOrigin, _fillClockwise, _fillAmount);
REGISTER(Image, _sprite);
static const ImpliedComponent background(&TypeOf<Image>, {"color", "radius", "outline"});
REGISTER(RawImage, _texture, _uvRect);

void PictureGraphic::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
  Change(_fill, method);
  Change(_fillOrigin, origin);
  Change(_fillClockwise, clockwise);
}

void PictureGraphic::FillMesh(Mesh& mesh) {
  // A gauge without a picture shrinks instead of being cut, which keeps both of its ends round.
  if (_fill != FillMethod::Radial && !ShownTexture()) {
    return AddPicture(mesh, FilledPart(Area(), _fill, _fillOrigin, _fillAmount));
  }
  // The whole picture is laid out first and cut afterwards, so its fit does not change with the
  // fill amount.
  AddPicture(mesh, Area());
  ApplyFill(mesh, Area(), _fill, _fillOrigin, _fillClockwise, _fillAmount);
}

void PictureGraphic::AddPicture(Mesh& mesh, Rect rect) const {
  const Ref<Texture> texture = ShownTexture();
  Rect uv = ShownUv();
  // Empty sizes are kept out because the zoom divides by them.
  if (texture && _fit != PictureFit::Stretch && !rect.IsEmpty() && !uv.IsEmpty()) {
    // A square texture of 100 in a rectangle of 200 by 100 has zoom (2, 1). Contain shrinks the
    // rectangle to 100 by 100, and Cover keeps the full width of the uv but half its height.
    const Vector2 zoom = rect.Size() / (texture->Size() * uv.Size());
    if (_fit == PictureFit::Contain) {
      rect = Rect::FromCenter(rect.Center(), rect.Size() / zoom * std::min(zoom.x, zoom.y));
    } else {
      uv = Rect::FromCenter(uv.Center(), uv.Size() * zoom / std::max(zoom.x, zoom.y));
    }
  }
  AddDecorated(mesh, rect, _color, texture, uv);
}

void Image::SetNativeSize() {
  if (_sprite) Resize(*GetRectTransform(), _sprite->Size());
}

void Image::AddPicture(Mesh& mesh, Rect rect) const {
  // A sliced sprite takes this path whatever its fit.
  if (_sprite && _sprite->Border != Vector4::Zero) return AddSliced(mesh, rect, _color, *_sprite);
  Base::AddPicture(mesh, rect);
}

void RawImage::SetNativeSize() {
  if (_texture) Resize(*GetRectTransform(), _texture->Size() * _uvRect.Size());
}

void RawImage::AddPicture(Mesh& mesh, Rect rect) const {
  if (_texture || _material) Base::AddPicture(mesh, rect);
}

}  // namespace Engine
