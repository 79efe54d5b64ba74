#pragma once

#include <string>
#include <vector>

namespace Content {

class Palette;

/// One tapering, shaded lock of hair.
struct HairLock {
  /// The centre line from root to tip, as the x and y of a start point and three more points for each cubic curve.
  std::vector<float> Spine;
  /// Widths at even steps along the spine.
  std::vector<float> Widths;
  /// In the shadow of the head.
  bool IsBehind = false;
  /// The fraction of the spine at which the outline begins; the root before it melts into the hair around it.
  float OutlineFrom = 0;
  /// The fraction of the spine that catches the light, or 0.
  float ShineAt = 0;

  std::string Draw(const Palette& palette, float lineWidth) const;
};

}  // namespace Content
