#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/services/call_bases.h"

namespace Game {

/// `<NumberBadge>`: a count on the corner of its parent, hidden at zero.
class NumberBadge : public Component {
  COMPONENT(NumberBadge, Component);

 public:
  void SetUp(int number);
  /// The count from the server's last answer.
  void SetUp(NotificationType type);

 private:
  Ref<Text> _text;
};

}  // namespace Game
