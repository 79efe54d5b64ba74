#include "game/live/show/cutin/cutin_manager_switcher.h"

namespace Game {

REGISTER(CutinManagerSwitcher, _normal, _tower);

void CutinManagerSwitcher::Prepare(bool firesEverySkill) {
  Ref<LiveCutinManagerBase> unused = _tower;
  _current = _normal;
  if (firesEverySkill && _tower) std::swap(_current, unused);
  if (unused) unused->DestroyObject();
}

}  // namespace Game
