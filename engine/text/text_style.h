#pragma once

#include "engine/core/enum.h"

namespace Engine {

ENUM(FontWeight, int, Regular, Medium, Bold, ExtraBold, Black);

/// Where the text sits in its box, row by row.
ENUM(TextAlignment, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What becomes of text that does not fit its box: it sticks out, ends in "…", or is cut after the last whole
/// character.
ENUM(TextOverflow, int, Visible, Ellipsis, Truncate);

/// Everything besides the text and the box that decides where characters go. Lengths are in canvas units.
struct TextStyle {
  float Size = 32;
  /// Above 0, a text that does not fit shrinks, down to this size.
  float MinSize = 0;
  FontWeight Weight = FontWeight::Medium;
  TextAlignment Alignment = TextAlignment::Center;
  TextOverflow Overflow = TextOverflow::Visible;
  /// As a multiple of the line's largest character.
  float LineHeight = 1.35f;
  float LetterSpacing = 0;
  bool Wraps = true;
  /// 0 for as many as fit.
  int MaxLines = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
