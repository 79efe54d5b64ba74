#pragma once

#include "game/live/show/cutin/live_normal_cutin_manager.h"

namespace Game {

/// Holds the members' cut-ins, or the cut-ins of the live's mode in their place, and keeps the one that plays.
class CutinManagerSwitcher : public Component {
  COMPONENT(CutinManagerSwitcher, Component);

 public:
  /// Makes the mode's own cut-ins from their template, when it names one, and destroys the members'; else keeps those.
  void Prepare(const std::string& ownManager);
  const Ref<LiveCutinManagerBase>& Current() const { return _current; }

 private:
  Ref<LiveNormalCutinManager> _normal;
  /// The mode's own, as a tower floor's; none for the members'.
  Ref<LiveCutinManagerBase> _tower;
  Ref<LiveCutinManagerBase> _current;
};

}  // namespace Game
