#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class InputManager;

/// Lets keys stand in for fingers while it is enabled. The README has the table.
class LiveKeys : public Component {
  COMPONENT(LiveKeys, Component);

 public:
  /// By lane.
  static constexpr const char* LaneKeys[] = {"S", "D", "F", "Space", "J", "K", "L"};
  /// Left and right: for the thumbs, or for a hand of its own.
  static constexpr std::pair<const char*, const char*> SliderKeys[] = {{"V", "N"}, {"Left", "Right"}};

 private:
  void OnEnable() override;
  void OnDisable() override;

  Weak<InputManager> _inputManager;
  int _keyTable = 0;
};

}  // namespace Game
