#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The ring and the words of the connecting overlay. They step aside while a call waits for the player to answer one
/// of its dialogues, such as the download offer or a retry: the call lifts the input block for that, and nothing is
/// on its way meanwhile. The overlay itself stays up for the whole call.
class ConnectingIndicator : public Component {
  COMPONENT(ConnectingIndicator, Component);

 public:
  bool IsShowing() const;

 private:
  void Awake() override;

  Ref<GameObject> _indicator;
};

}  // namespace Game
