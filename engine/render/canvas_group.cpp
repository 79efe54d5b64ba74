/*
 * Answers whether an object may be interacted with by climbing from it to the root through the
 * enabled groups.
 */
#include "engine/render/canvas_group.h"

#include "engine/scene/resources.h"

namespace Engine {

REGISTER(CanvasGroup, _alpha, _interactable, _blocksRaycasts, _ignoreParentGroups);
static const ImpliedComponent implied(&TypeOf<CanvasGroup>, {"alpha", "blocksRaycasts"});

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* above = &object; above; above = above->ParentOrNull()) {
    for (const auto& component : above->Components()) {
      if (!component->IsEnabled() || !component->GetType().Is<CanvasGroup>()) continue;
      const auto& group = static_cast<const CanvasGroup&>(*component);
      // The nearest group that is off or ignores its parents decides: the first kind gives false,
      // while an interactable one that ignores parents gives true without looking higher.
      if (!group._interactable || group._ignoreParentGroups) return group._interactable;
    }
  }
  return true;
}

}  // namespace Engine
