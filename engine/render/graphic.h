#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// Something that fills a rectangle on a canvas and can be touched.
class Graphic : public Drawable {
  COMPONENT(Graphic, Drawable);

 public:
  /// Its rectangle, in its own space.
  Rect Area() const;

  /// Whether touches land on it. They do even when it is transparent.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
  /// Whether a touch at a point of its own space counts.
  virtual bool IsHit(Vector2 localPoint) const { return Area().Expanded(_hitMargin).Contains(localPoint); }

 protected:
  void FinishMesh(Mesh& mesh, Ref<Material>& material) override;
  void OnEnable() override { SetVerticesDirty(); }
  void OnRectChanged() override { SetVerticesDirty(); }

 private:
  bool _raycastTarget = true;
  float _hitMargin = 0;
};

/// Changes the mesh or the material of the graphic on its object, each time that is built.
class GraphicEffect : public Component {
  COMPONENT(GraphicEffect, Component);

 public:
  virtual void ModifyMesh(Mesh& mesh) {}
  virtual Ref<Material> ModifyMaterial(const Ref<Material>& material) { return material; }

 protected:
  void SetGraphicDirty();
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
  void OnFieldsChanged() override { SetGraphicDirty(); }
};

}  // namespace Engine
