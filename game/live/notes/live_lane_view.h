#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

class Option;

/// The lanes as the player has set them up. Its y axis runs up the lanes from the judge line.
class LiveLaneView : public Component {
  COMPONENT(LiveLaneView, Component);

 public:
  /// How much of a lane the lane cover leaves in view. Notes fade in from there to `OpaqueLength`.
  static float VisibleLength();
  static float OpaqueLength();
  static float VisibilityAt(float y);
  /// How much something that lies on the lanes at `y` has to be lengthened to look as tall as if it stood there.
  static float ForeshorteningAt(float y);

  /// Without `option`, the current one. Simple mode stays once it has been given.
  void UpdateView(Ref<Option> option = nullptr, bool isSimpleMode = false);

 private:
  struct Look {
    bool operator==(const Look&) const = default;

    float Alpha = -1;
    float LineAlpha = -1;
    float ViewRate = -1;
    bool IsSimpleMode = false;
  };

  void DrawLanes();
  void PlaceDisc(Transform& disc, float side, float laneScale);

  Ref<MeshRenderer> _lane;
  Ref<Transform> _laneCover;
  Ref<Transform> _main;
  Ref<Transform> _leftDeck;
  Ref<Transform> _rightDeck;
  Color _groundColor;
  Color _discGroundColor;
  Color _lineColor;
  Color _leftEdgeColor;
  Color _rightEdgeColor;
  Color _outerEdgeColor;

  Look _look;
};

}  // namespace Game
