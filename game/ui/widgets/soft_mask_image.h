#pragma once

#include "engine/render/image.h"
#include "game/prelude.h"

namespace Game {

/// Shows a picture through the alpha of its sprite, or through its rounded shape.
class UISoftMaskImage : public Image {
  COMPONENT(UISoftMaskImage, Image);

 public:
  static constexpr char ShaderName[] = "Hidden/UI/SoftMask";
  static constexpr char ShaderMaskPropertyName[] = "_ColorTex";

  virtual void SetColorTexture(const Ref<Texture>& texture);

 protected:
  void FinishMesh(Mesh& mesh, Ref<Material>& material) override;

  /// The part of the picture that is spread over the rectangle, and its turn about the middle in radians.
  Rect _colorUv = WholeUv;
  float _colorAngle = 0;

 private:
  Ref<Texture> _colorTexture;
  Ref<Material> _maskMaterial;
};

/// Turns the picture inside the mask, at `speed` radians a second.
class UIRotateSoftMaskImage : public UISoftMaskImage {
  COMPONENT(UIRotateSoftMaskImage, UISoftMaskImage);

  void Update() override;

  float _speed = 1;
};

/// Crops the picture to the shape of the sprite.
class UIFixedSoftMaskImage : public UISoftMaskImage {
  COMPONENT(UIFixedSoftMaskImage, UISoftMaskImage);

 public:
  void SetColorTexture(const Ref<Texture>& texture) override;

  /// The pixels of a picture that are kept for a mask of that size.
  static RectInt CropOf(Vector2Int picture, Vector2Int mask);
};

}  // namespace Game
