#pragma once

#include <string>

#include "engine/core/array.h"

namespace Engine {
class Text;
}

namespace Tools {

/// The least size, in units of a text's canvas, that a text is drawn at and still reads.
constexpr float LeastFontSize = 22;

/// The size that a text is drawn at, in units of its canvas, after it has shrunk to fit and been scaled with what holds
/// it.
float DrawnSizeOf(const Engine::Text& text);

/// Everything that is out of place on the screen as it is now, a line each, and how much was looked at.
struct Untidiness {
  Engine::Array<std::string> Faults;
  int Texts = 0;
  int Controls = 0;
};

/// Texts that do not fit their box or what they are written on, that are drawn under the least size, lie off the screen
/// or are cut by a mask, texts or controls that overlap, lists that run under a control and controls that take touches
/// under a shade. What something drawn later covers, such as a popup's shade, is left out.
Untidiness CheckLayout();

}  // namespace Tools
