#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/text_style.h"

namespace Engine {

class FontFace;

/// One shape of one font. Lengths are in ems from the pen position on the baseline, y up.
struct Glyph {
  FontFace* Face = nullptr;
  uint32_t Index = 0;
  float Advance = 0;
  /// How far the shape is lifted so that it lines up with Japanese text.
  float Rise = 0;
  /// No font has the character; the shape is the main font's placeholder box.
  bool IsMissing = false;
};

/// The game's typeface with its fallbacks, and the icon font. A font file is opened when first needed and only its
/// metrics are read here; shapes are rasterised by the GlyphAtlas when something draws them. Glyphs live for ever.
class Font {
 public:
  /// The part of the em square of Japanese text that lies above the baseline.
  static constexpr float Ascent = 0.88f;

  static const Glyph& GlyphOf(char32_t code, FontWeight weight);

  /// The icon of that name in the icon font ("arrow_back"), or null.
  static const Glyph* FindIcon(std::string_view name);

  /// The adjustment, in ems, between two neighbouring characters.
  static float Kerning(char32_t left, char32_t right, FontWeight weight);

  /// Whether the typeface or a fallback can draw every character of the text.
  static bool HasCharacters(std::string_view text);

  /// Control characters, joiners and variation selectors, which take no room and draw nothing.
  static bool IsInvisible(char32_t code);
};

}  // namespace Engine
