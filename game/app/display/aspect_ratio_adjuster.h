#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Narrows its rectangle to the middle of a screen that is wider than the layouts go.
class AspectRatioAdjuster : public Component {
  COMPONENT(AspectRatioAdjuster, Component);

 public:
  static constexpr float WideLimit = 2380.0f / 1080;

  /// The share of the screen's width that a layout of this ratio takes; 1 or more when the screen is no wider.
  static float GetRate(float ratio);
  float NonDefaultWideLimit() const { return _nonDefaultRatioWidth / _nonDefaultRatioHeight; }

 private:
  void Start() override;

  bool _useNonDefaultRatio = false;
  float _nonDefaultRatioWidth = 16;
  float _nonDefaultRatioHeight = 9;
};

}  // namespace Game
