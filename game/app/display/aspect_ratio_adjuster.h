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
  /// The share of the width that such a layout leaves free on each side.
  static float GetInset(float ratio) { return std::max(1 - GetRate(ratio), 0.0f) * 0.5f; }
  float NonDefaultWideLimit() const { return _nonDefaultRatioWidth / _nonDefaultRatioHeight; }

 private:
  /// Every frame, since a window can change shape at any time.
  void Update() override;

  bool _useNonDefaultRatio = false;
  float _nonDefaultRatioWidth = 16;
  float _nonDefaultRatioHeight = 9;
};

}  // namespace Game
