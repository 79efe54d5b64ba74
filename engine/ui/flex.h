#pragma once

#include <limits>
#include <span>

#include "engine/core/enum.h"

namespace Engine {

/// Where the spare room of a row or column goes.
ENUM(Justify, int, Start, Center, End, Between, Around);

/// One child's claim on a line, and the place it is given.
struct FlexItem {
  float Preferred = 0;
  float Min = 0;
  float Max = std::numeric_limits<float>::max();
  /// Growing items ignore `Preferred` and share what the others leave, in proportion.
  float Grow = 0;
  /// Shrinking items give way when the line is too short, the longest first.
  bool Shrinks = false;

  float Start = 0;
  float Size = 0;
};

/// The shortest line on which every item gets at least its preferred size.
float PreferredLength(std::span<const FlexItem> items, float gap);

/// Sets `Start` and `Size` of each item on a line of the given length.
void Distribute(std::span<FlexItem> items, float length, float gap, Justify justify);

}  // namespace Engine
