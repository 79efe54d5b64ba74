#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

class Batcher;
struct DrawState;

/// A component that shows a mesh. The mesh is built only when it is about to be drawn and something has changed.
class Drawable : public Component {
  COMPONENT(Drawable, Component);

 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// Changes the colour but not the alpha, which a fade may be driving.
  void SetRgb(Color color) { SetColor(color.WithAlpha(_color.a)); }
  /// A second factor on all colours, which costs no new mesh.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  /// Empty for the standard look, except on a Renderer.
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(const Ref<Material>& material) { Change(_material, material); }
  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }

  void SetVerticesDirty() { _isDirty = true; }
  const Mesh& CurrentMesh();
  /// For moving or colouring vertices in place. The changes last until the mesh is next built.
  Mesh& EditMesh();

  virtual void Draw(Batcher& batcher, DrawState state);
  /// Called for each drawable of a picture before any is drawn.
  void PrepareToDraw(const Batcher& batcher, const DrawState& state);

 protected:
  /// Adds triangles in `GetColor()` to an empty mesh.
  virtual void FillMesh(Mesh& mesh) = 0;
  /// Runs after FillMesh, and may replace the material that the mesh is drawn with.
  virtual void FinishMesh(Mesh& mesh, Ref<Material>& material) {}
  /// A box in its own space that the flat mesh is sure to lie in, if that is cheaper to tell than building the mesh.
  /// One that lies wholly where nothing is drawn builds no mesh until it comes into sight.
  virtual std::optional<Rect> ReachBeforeFilling() const { return std::nullopt; }
  /// Orders what the next FillMesh needs that other threads can make meanwhile.
  virtual void OrderForFilling() {}
  void OnFieldsChanged() override { SetVerticesDirty(); }

  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }

  Color _color = Color::White;
  Ref<Material> _material;

 private:
  Color _tint = Color::White;
  BlendMode _blend = BlendMode::Normal;

  /// Whether drawing builds the mesh: it has changed, and it may be in sight.
  bool WillFill(const Batcher& batcher, const DrawState& state) const;

  Mesh _mesh;
  Ref<Material> _drawnMaterial;
  std::optional<Rect> _bounds;
  bool _isDirty = true;
};

}  // namespace Engine
