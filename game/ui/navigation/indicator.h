#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<Indicator>`: a dot for each page, of which one is lit. It hides itself unless there are several.
class Indicator : public Component {
  COMPONENT(Indicator, Component);

 public:
  /// Lights the first.
  void SetUp(int pageCount);
  void MoveTo(int page);

 private:
  Ref<Toggle> _indicatorBase;
  Array<Ref<Toggle>> _indicators;
};

}  // namespace Game
