#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Draws a perspective camera back until the whole 16:9 stage lies inside the screen's safe area.
class CameraAdjuster : public Component {
  COMPONENT(CameraAdjuster, Component);

 public:
  /// How many times further away the camera is than its template says.
  float Scale() const { return _scale; }

 private:
  void Awake() override;

  float _scale = 1;
};

}  // namespace Game
