#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Frames the lanes as `TouchSpace` frames the fingers, so that each lane is drawn under the finger that hits it on a
/// screen of any shape. At z = 0 the frame is 19.2 by 10.8 units.
class LaneCamera : public Component {
  COMPONENT(LaneCamera, Component);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  Ref<Camera> _camera;
};

}  // namespace Game
