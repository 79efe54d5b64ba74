#pragma once

#include <limits>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace Engine {

struct Glyph;

/// Where one character ended up. Positions are measured from the top left of the box, y up, so they are negative.
struct PlacedCharacter : RichCharacter {
  /// Null for white space, sprites and characters that were cut off.
  const Glyph* Shape = nullptr;
  /// The pen position on the baseline.
  Vector2 Origin;
  float Advance = 0;
  /// -1 for a character that was cut off.
  int Line = -1;

  bool IsWhiteSpace() const;
};

/// One line of a laid-out text. Its characters include the spaces and the line break that end it; its bounds do not.
struct TextLine {
  int FirstCharacter = 0;
  int CharacterCount = 0;
  Rect Bounds;
};

/// A text broken into lines and placed in a box. It needs font metrics only, so it works without a display.
struct TextLayout {
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  /// One for each character of the text, in order. An ellipsis takes the place of the first character it stands for.
  std::vector<PlacedCharacter> Characters;
  /// Never empty: an empty text has one empty line, and so has the end of a text that ends with a line break.
  std::vector<TextLine> Lines;
  Vector2 Size;
  /// What auto-size multiplied every size by.
  float Scale = 1;
  /// The whole text does not fit the box, whether or not it was cut.
  bool IsOverflowing = false;
  bool IsTruncated = false;

  /// Either side of `box` may be Unbounded.
  static TextLayout Build(const RichText& text, const TextStyle& style, Vector2 box);

  /// The character's advance by the height of its line.
  Rect BoundsOf(const PlacedCharacter& character) const;
  /// The character under a point, or -1.
  int CharacterAt(Vector2 point) const;
  /// The place before the character at that byte of the source, as a rectangle without width.
  Rect CaretAt(int sourceOffset) const;
  /// The byte of the source before which a caret at that point belongs; `sourceLength` at the end.
  int SourceOffsetAt(Vector2 point, int sourceLength) const;
};

}  // namespace Engine
