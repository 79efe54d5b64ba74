#pragma once

#include "engine/render/image.h"
#include "game/prelude.h"

namespace Game {

/// An image whose corners are moved one by one. The picture bends between them, and touches count only inside.
class DistortableImage : public Image {
  COMPONENT(DistortableImage, Image);

 public:
  bool IsHit(Vector2 localPoint) const override;

  /// Offsets from the rectangle's corners. Call `SetVerticesDirty` after changing them.
  Vector2 TopLeftPosition, BottomLeftPosition, TopRightPosition, BottomRightPosition;

 private:
  void FillMesh(Mesh& mesh) override;
  Vector2 Distort(Vector2 point) const;
};

/// An image with its hue turned (degrees) and its saturation and brightness scaled (percent).
class ShiftHSBImage : public Image {
  COMPONENT(ShiftHSBImage, Image);

 public:
  Vector3 Hsb() const { return _hsb; }
  void SetHsb(Vector3 hsb) { Change(_hsb, hsb); }

 private:
  void FinishMesh(Mesh& mesh, Ref<Material>& material) override;

  Vector3 _hsb{0, 100, 100};
  Ref<Material> _shiftMaterial;
};

/// Gives a graphic with the material "UI/Triangle" a radius and a line of its own, in shares of half its size.
class ImageTriangle : public GraphicEffect {
  COMPONENT(ImageTriangle, GraphicEffect);

 public:
  Ref<Material> ModifyMaterial(const Ref<Material>& material) override;

 private:
  float _radius = 0.75f;
  float _thickness = 0.01f;
};

/// Draws any graphic in greys while it is enabled. One with a material of its own, such as the one for loading, keeps
/// that.
class GrayscaleEffect : public GraphicEffect {
  COMPONENT(GrayscaleEffect, GraphicEffect);

 public:
  Ref<Material> ModifyMaterial(const Ref<Material>& material) override;
};

/// Tints any graphic from one colour on the left to another on the right.
class UIGradient : public GraphicEffect {
  COMPONENT(UIGradient, GraphicEffect);

 public:
  void SetColor(Color left, Color right);
  void ModifyMesh(Mesh& mesh) override;

 private:
  Color _leftColor = Color::White;
  Color _rightColor = Color::White;
};

}  // namespace Game
