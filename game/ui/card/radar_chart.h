#pragma once

#include "engine/render/image.h"
#include "game/prelude.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

/// `<RadarChart values="1, 0.5, 0.8"/>`: a polygon with a corner for each value, clockwise from the top. A value of 1
/// reaches the edge of the rectangle.
class RadarChart : public Image {
  COMPONENT(RadarChart, Image);

 public:
  /// The axes stay as many as they are. It takes over from an earlier animation.
  Task<> AnimateAsync(Array<float> newValues, float seconds);

 protected:
  void FillMesh(Mesh& mesh) override;

 private:
  Array<float> _values;

  AutoCancellationTokenSource _animation;
};

}  // namespace Game
