#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Scales a child of a fixed size to fit this rectangle, so that an icon designed once keeps its proportions (corners,
/// outlines and type included) at any size.
class DesignScaler : public Component {
  COMPONENT(DesignScaler, Component);

 public:
  /// Fits the child again, as after it has taken another size (a picture's own, once loaded).
  void Fit();

 private:
  void OnEnable() override { Fit(); }
  void OnRectChanged() override { Fit(); }

  Ref<RectTransform> _design;
};

}  // namespace Game
