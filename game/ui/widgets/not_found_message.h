#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<NotFoundMessage>`: stands in for a list's contents when there are none. It starts hidden.
class NotFoundMessage : public Component {
  COMPONENT(NotFoundMessage, Component);

 public:
  void SetMessage(std::string message);

 private:
  Ref<Text> _message;
};

}  // namespace Game
