#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Switches other objects with its own: those of `_whileActive` are on exactly while it is active, those of
/// `_whileInactive` exactly while it is not, once it has first been active. A layout's way to show what fits one
/// state of a screen in place of another, where the screen's code only switches one of them. A part that the screen
/// makes of a template of its own, and so cannot point at the screen's objects, names them instead
/// (`_whileActiveNames`, `_whileInactiveNames`): the nearest object of each name below the screen's root.
class ActivityLink : public Component {
  COMPONENT(ActivityLink, Component);

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
  void Switch(bool isActive);
  /// Finds the objects named, once, as it is first switched.
  void FindNamed();

  Array<Ref<GameObject>> _whileActive;
  Array<Ref<GameObject>> _whileInactive;
  Array<std::string> _whileActiveNames;
  Array<std::string> _whileInactiveNames;
};

}  // namespace Game
