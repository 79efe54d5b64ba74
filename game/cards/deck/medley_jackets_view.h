#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A row of a medley's jackets, one picture for each song as far as both go.
class MedleyJacketsView : public Component {
  COMPONENT(MedleyJacketsView, Component);

 public:
  void SetData(const Array<int>& musicIds);

 private:
  Array<Ref<RawImage>> _jackets;
};

}  // namespace Game
