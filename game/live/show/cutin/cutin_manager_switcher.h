#pragma once

#include "game/live/show/cutin/live_normal_cutin_manager.h"

namespace Game {

/// Holds a live's kinds of cut-in manager, and keeps the one that the mode uses.
class CutinManagerSwitcher : public Component {
  COMPONENT(CutinManagerSwitcher, Component);

 public:
  /// Destroys the other one. A live that fires every skill of its deck has cut-ins of its own.
  void Prepare(bool firesEverySkill);
  const Ref<LiveCutinManagerBase>& Current() const { return _current; }

 private:
  Ref<LiveNormalCutinManager> _normal;
  OptionalRef<LiveCutinManagerBase> _tower;
  Ref<LiveCutinManagerBase> _current;
};

}  // namespace Game
