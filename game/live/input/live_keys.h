#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class InputManager;

/// Lets keys stand in for fingers while it is enabled. The README has the table.
class LiveKeys : public Component {
  COMPONENT(LiveKeys, Component);

  void OnEnable() override;
  void OnDisable() override;

  Weak<InputManager> _inputManager;
};

}  // namespace Game
