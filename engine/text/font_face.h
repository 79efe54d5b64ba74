#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct hb_blob_t;
struct hb_font_t;

namespace Engine {

/// The anti-aliased picture of a glyph, top row first. Left and Top place it relative to the pen, in pixels, y up.
struct GlyphBitmap {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Coverage;
};

/// One installed font, mapped into memory once. HarfBuzz reads its metrics from there; FreeType opens it only to
/// rasterise, once in each thread that does.
class FontFace {
 public:
  struct ShapedGlyph {
    uint32_t Index;
    float Advance;
  };

  /// The installed font with that PostScript name, or null. Faces stay open for the life of the process.
  static FontFace* Find(std::string_view postScriptName);

  FontFace(std::string path, int index);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  /// 0 when the face lacks the character.
  uint32_t IndexOf(char32_t code) const;
  float AdvanceOf(uint32_t glyph) const;

  /// Applies the face's kerning, and its ligatures when asked to.
  std::vector<ShapedGlyph> Shape(std::span<const uint32_t> codes, bool ligatures) const;

  /// Any thread may call this, and several at once.
  GlyphBitmap Rasterize(uint32_t glyph, int pixelsPerEm) const;

 private:
  std::string _path;
  int _index;
  hb_blob_t* _file;
  hb_font_t* _metrics;
  float _emsPerUnit;
};

}  // namespace Engine
