/*
 * Applies a tag or a layer to a whole hierarchy by walking one list of its transforms.
 */
#include "pumice/extensions/transform_extensions.h"

namespace Pumice {

Array<Ref<Transform>> GetChildren(const ObjectRef& root, bool includeSelf) {
  // The root's own transform comes first in the list, so skipping one entry leaves the
  // descendants.
  return root->GetComponentsInChildren<Transform>(true).Skip(includeSelf ? 0 : 1);
}

void SetTagRecursively(const ObjectRef& root, const std::string& tag) {
  for (const auto& transform : GetChildren(root, true)) transform->GetGameObject()->SetTag(tag);
}

void SetLayerRecursively(const ObjectRef& root, int layer) {
  for (const auto& transform : GetChildren(root, true)) transform->GetGameObject()->SetLayer(layer);
}

}  // namespace Pumice
