/*
 * Gives graphics their rectangle and passes each newly built mesh through the effects on the same
 * object.
 */
#include "engine/render/graphic.h"

namespace Engine {

REGISTER(Graphic, _raycastTarget, _hitMargin);
REGISTER(GraphicEffect);

Rect Graphic::Area() const {
  const RectTransform* rect = GetGameObject()->RectTransformOrNull();
  return rect ? rect->GetRect() : Rect{};
}

// Enabled effects run in component order, each receiving the mesh and material as the one before
// left them.
void Graphic::FinishMesh(Mesh& mesh, Ref<Material>& material) {
  for (const auto& component : GetGameObject()->Components()) {
    if (!component->IsEnabled() || !component->GetType().Is<GraphicEffect>()) continue;
    auto& effect = static_cast<GraphicEffect&>(*component);
    effect.ModifyMesh(mesh);
    material = effect.ModifyMaterial(material);
  }
}

void GraphicEffect::SetGraphicDirty() {
  if (const auto graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine
