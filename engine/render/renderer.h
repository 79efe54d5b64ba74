#pragma once

#include "engine/math/matrix.h"
#include "engine/render/decoration.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Something in the world, which cameras draw by sorting order. Below a canvas it takes its turn among the graphics
/// instead. It always starts with a material, shared with its clones.
class Renderer : public Drawable {
  COMPONENT(Renderer, Drawable);

 public:
  Renderer() { _material = New<Material>(); }

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// The size of a canvas pixel in its object's units.
  float UnitsPerPixel() const { return _unitsPerPixel; }

 protected:
  void OnEnable() override { OnParentChanged(); }
  void OnParentChanged() override;

 private:
  int _sortingOrder = 0;
  float _unitsPerPixel = 1;
};

/// A renderer whose mesh is in canvas pixels, of which 100 make a world unit when it is not on a canvas.
class PixelRenderer : public Renderer {
  COMPONENT(PixelRenderer, Renderer);

 public:
  void Draw(Batcher& batcher, DrawState state) override;

 protected:
  Matrix4 PixelsToWorld() const;
};

/// A sprite or a shape in the world.
class SpriteRenderer : public PixelRenderer, public Decoration {
  COMPONENT(SpriteRenderer, PixelRenderer);

 public:
  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite) { Change(_sprite, sprite); }
  /// Unless set, the sprite's own size. A sprite with a border is sliced.
  Vector2 PixelSize() const { return _pixelSize == Vector2::Zero && _sprite ? _sprite->Size() : _pixelSize; }
  void SetPixelSize(Vector2 size) { Change(_pixelSize, size); }
  void SetFlipX(bool flips) { Change(_flipX, flips); }
  void SetFlipY(bool flips) { Change(_flipY, flips); }

 protected:
  void FillMesh(Mesh& mesh) override;
  void OnDecorationChanged() override { SetVerticesDirty(); }

 private:
  Ref<Sprite> _sprite;
  Vector2 _pixelSize;
  bool _flipX = false;
  bool _flipY = false;
};

/// Triangles in its object's own units, made by code (as often as every frame) or by a template's `points`.
class MeshRenderer : public Renderer {
  COMPONENT(MeshRenderer, Renderer);

 public:
  /// Empties the mesh and returns it to be filled, before the frame is drawn.
  Mesh& Rebuild();
  bool ReadAttribute(std::string_view name, std::string_view value) override;

 protected:
  void FillMesh(Mesh& mesh) override;

 private:
  /// The corners of a convex polygon, and optionally a colour for each.
  Array<Vector2> _points;
  Array<Color> _colors;
  Mesh _built;
};

}  // namespace Engine
