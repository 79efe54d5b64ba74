#pragma once

#include "engine/render/canvas.h"
#include "game/prelude.h"

namespace Game {

/// Puts its object's canvas above every other that has this component.
class SortingOrderAdjuster : public Component {
  COMPONENT(SortingOrderAdjuster, Component);

 public:
  static constexpr int MinSortOrder = 104;

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Game
