#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Places its targets by the screen's shape, once, when it starts: a screen of `_aspectRatio1` puts them at
/// `_position1`, one of `_aspectRatio2` at `_position2`, and the shapes between or beyond on the line through both.
/// Shapes narrower than `_minRatio` or wider than `_maxRatio` are taken as those. Only the chosen axes are set.
class GachaAnimationPositionAdjuster : public Component {
  COMPONENT(GachaAnimationPositionAdjuster, Component);

 private:
  void Start() override;
  /// Where a target goes on a screen of width by height `aspect`, from where it is now.
  Vector3 PositionFor(float aspect, Vector3 current) const;

  Array<Ref<Transform>> _targets;
  /// Each a width and a height, such as 16 by 9.
  Vector2 _aspectRatio1{16, 9};
  Vector2 _aspectRatio2{4, 3};
  Vector2 _minRatio{4, 3};
  Vector2 _maxRatio{21, 9};
  Vector3 _position1;
  Vector3 _position2;
  bool _adjustX = true;
  bool _adjustY = true;
  bool _adjustZ = true;
};

}  // namespace Game
