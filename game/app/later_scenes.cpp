/*
 * Matches scenes known only by name against types, walking up the base types so that a derived
 * presenter counts too.
 */
#include "game/app/later_scenes.h"

#include "engine/scene/type.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

const Type* LaterScene::Find() const { return Type::Find(Name); }

bool LaterScene::IsOf(const Type& type) const {
  for (const Type* each = &type; each; each = each->BaseType()) {
    if (each->Name() == Name) return true;
  }
  return false;
}

bool LaterScene::IsCurrent() const {
  const Type* scene = SceneManager::CurrentSceneType();
  return scene && IsOf(*scene);
}

}  // namespace Game
