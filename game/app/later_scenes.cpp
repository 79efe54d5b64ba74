#include "game/app/later_scenes.h"

#include "engine/scene/type.h"

namespace Game {

const Type* LaterScene::Find() const { return Type::Find(Name); }

bool LaterScene::IsOf(const Type& type) const {
  for (const Type* each = &type; each; each = each->BaseType()) {
    if (each->Name() == Name) return true;
  }
  return false;
}

}  // namespace Game
