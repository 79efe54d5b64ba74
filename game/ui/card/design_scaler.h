#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Scales a child of a fixed size to fit this rectangle, so that an icon designed once keeps its proportions (corners,
/// outlines and type included) at any size.
class DesignScaler : public Component {
  COMPONENT(DesignScaler, Component);

  void OnEnable() override { OnRectChanged(); }
  void OnRectChanged() override;

  Ref<RectTransform> _design;
};

}  // namespace Game
