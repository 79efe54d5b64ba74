#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

namespace Engine {

/// One key of a curve as a template writes it, with its value still in text.
struct KeyText {
  float Time = 0;
  std::string_view Value;
  Ease Easing = Ease::Linear;
  bool IsStep = false;
};

/// Splits "0 0; 0.2 1.1 OutCubic; 0.5 1 Step" into its keys. Throws a FormatError that quotes a malformed key.
std::vector<KeyText> SplitKeys(std::string_view text);

/// Throws a FormatError unless the whole text is a finite number.
float ParseKeyNumber(std::string_view text);

}  // namespace Engine
