#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// While it is enabled, Space and Return tap its button, so that a player at a keyboard skips the logos and the opening
/// movie as one with a mouse does.
class SkipKeys : public Component {
  COMPONENT(SkipKeys, Component);

 public:
  static constexpr const char* Keys[] = {"Space", "Return", "Keypad Enter"};

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _keyTable = 0;
};

}  // namespace Game
