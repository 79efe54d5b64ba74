#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Draws a perspective camera back until the whole 16:9 stage lies inside the screen's safe area, again whenever the
/// screen changes shape.
class CameraAdjuster : public Component {
  COMPONENT(CameraAdjuster, Component);

 public:
  /// How many times further away the camera is than its template says.
  float Scale() const { return _scale; }

 private:
  void Awake() override;
  void LateUpdate() override;
  void Adjust();

  float _scale = 1;
  /// How far down the camera was moved for the safe area's top.
  float _drop = 0;
  /// The shape and safe area that it was adjusted for.
  Vector2 _screen;
  Rect _safe;
};

}  // namespace Game
