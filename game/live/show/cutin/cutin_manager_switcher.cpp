#include "game/live/show/cutin/cutin_manager_switcher.h"

namespace Game {

REGISTER(CutinManagerSwitcher, _normal, _tower);

void CutinManagerSwitcher::Prepare(bool isTower) {
  Ref<LiveCutinManagerBase> unused = _tower;
  _current = _normal;
  if (isTower && _tower) std::swap(_current, unused);
  if (unused) unused->DestroyObject();
}

}  // namespace Game
