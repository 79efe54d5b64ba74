/*
 * Puts either the members' cut-ins or those built from a named template behind Current(), which is
 * settled once Prepare has run.
 */
#include "game/live/show/cutin/cutin_manager_switcher.h"

#include "engine/scene/resources.h"

namespace Game {

REGISTER(CutinManagerSwitcher, _normal);

void CutinManagerSwitcher::Prepare(const std::string& ownManager) {
  _current = _normal;
  if (ownManager.empty()) return;
  _tower = Resources::Instantiate<LiveCutinManagerBase>(ownManager, GetGameObject());
  _current = _tower;
  _normal->DestroyObject();
}

}  // namespace Game
