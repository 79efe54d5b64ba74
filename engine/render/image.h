#pragma once

#include "engine/render/decoration.h"
#include "engine/render/graphic.h"
#include "engine/render/picture_mesh.h"
#include "engine/render/sprite.h"

namespace Engine {

/// How a picture meets a rectangle of another shape: distorted, whole with empty bands, or cropped.
ENUM(PictureFit, int, Stretch, Contain, Cover);

/// What Image and RawImage share: a decorated rectangle that shows a picture, wholly or up to a fill amount.
class PictureGraphic : public Graphic, public Decoration {
  COMPONENT(PictureGraphic, Graphic);

 public:
  /// The texture shown, if any, and the part of it.
  virtual Ref<Texture> ShownTexture() const = 0;
  virtual Rect ShownUv() const = 0;

  void SetFit(PictureFit fit) { Change(_fit, fit); }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
  void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Start, bool clockwise = true);

 protected:
  void FillMesh(Mesh& mesh) override;
  virtual void AddPicture(Mesh& mesh, Rect rect) const;
  void OnDecorationChanged() override { SetVerticesDirty(); }

 private:
  PictureFit _fit = PictureFit::Stretch;
  FillMethod _fill = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Start;
  bool _fillClockwise = true;
  float _fillAmount = 1;
};

/// A shape, or a sprite cut to one. A sprite with a border is sliced.
class Image : public PictureGraphic {
  COMPONENT(Image, PictureGraphic);

 public:
  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite) { Change(_sprite, sprite); }
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Ref<Texture> ShownTexture() const override { return _sprite ? _sprite->Texture : nullptr; }
  Rect ShownUv() const override { return _sprite ? _sprite->Uv() : WholeUv; }

 protected:
  void AddPicture(Mesh& mesh, Rect rect) const override;

 private:
  Ref<Sprite> _sprite;
};

/// Shows a texture, such as a download or what a camera draws. With neither texture nor material it shows nothing.
class RawImage : public PictureGraphic {
  COMPONENT(RawImage, PictureGraphic);

 public:
  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(const Ref<Texture>& texture) { Change(_texture, texture); }
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect uv) { Change(_uvRect, uv); }
  /// Gives the rectangle the size of the part of the texture that is shown.
  void SetNativeSize();

  Ref<Texture> ShownTexture() const override { return _texture; }
  Rect ShownUv() const override { return _uvRect; }

 protected:
  void AddPicture(Mesh& mesh, Rect rect) const override;

 private:
  Ref<Texture> _texture;
  Rect _uvRect = WholeUv;
};

}  // namespace Engine
