#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Cleans text before it is shown in a single-line view.
class InputValidate {
 public:
  /// Removes every character outside the basic multilingual plane (emoji among them) and, unless kept, line breaks.
  static std::string Cleanup(std::string_view text, bool keepCRLF = false);
};

}  // namespace Game
