/*
 * Finds an installed font by its PostScript name and gets glyph indices, advances, shaped runs and
 * bitmaps out of it. Find goes through a process-wide library that keeps the result for each name,
 * and the constructor loads the file once as a HarfBuzz blob. Measuring and shaping use the
 * HarfBuzz font made from that blob, while Rasterize hands the same bytes to a FreeType face that
 * belongs to the calling thread. HarfBuzz reports lengths in font units, which are scaled to ems
 * before they are returned.
 */
#include "engine/text/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// A null entry in Faces records a name for which no usable file was found.
struct FontLibrary {
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> Installed{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  std::map<std::string, std::unique_ptr<FontFace>, std::less<>> Faces;
};

FontLibrary& Library() {
  static FontLibrary library;
  return library;
}

// The view points into the pattern, so it lasts only as long as the font configuration. A missing
// property gives an empty view.
std::string_view TextProperty(const FcPattern* font, const char* property) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(font, property, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

std::unique_ptr<FontFace> OpenInstalled(std::string_view postScriptName) {
  const FcFontSet* fonts = FcConfigGetFonts(Library().Installed.get(), FcSetSystem);
  if (!fonts) return nullptr;
  for (const FcPattern* font : std::span(fonts->fonts, static_cast<size_t>(fonts->nfont))) {
    if (TextProperty(font, FC_POSTSCRIPT_NAME) != postScriptName) continue;
    const std::string_view path = TextProperty(font, FC_FILE);
    // The icon font is also installed in compressed web formats, which cannot be read in place.
    if (path.ends_with(".woff") || path.ends_with(".woff2")) continue;
    // Picks one font out of a collection file; a pattern without an index leaves 0, the first
    // font.
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return std::make_unique<FontFace>(std::string(path), index);
  }
  return nullptr;
}

/// A FreeType object may be used by one thread at a time, so each thread that rasterises has its own.
class Rasterizer {
 public:
  Rasterizer(const Rasterizer&) = delete;
  ~Rasterizer() {
    // Faces belong to the library, so they have to be closed before it.
    for (const auto& [font, face] : _faces) FT_Done_Face(face);
    if (_library) FT_Done_FreeType(_library);
  }

  static Rasterizer& OfThisThread() {
    thread_local Rasterizer rasterizer;
    return rasterizer;
  }

  /// `file` holds all of the font's file, for as long as the thread lives.
  FT_Face Open(const FontFace& font, std::span<const uint8_t> file, const std::string& path, int index) {
    // The lookup inserts a null face for a new font. On failure that entry is removed before the
    // throw, so the destructor meets only opened faces and a later call tries again. The key is
    // the font's address, so a FontFace must outlive its use by any thread.
    FT_Face& face = _faces[&font];
    if (!face && (!_library || file.empty() ||
                  FT_New_Memory_Face(_library, file.data(), static_cast<FT_Long>(file.size()), index, &face) != 0)) {
      _faces.erase(&font);
      throw std::runtime_error("Cannot read the font " + path);
    }
    return face;
  }

 private:
  Rasterizer() {
    if (FT_Init_FreeType(&_library) != 0) _library = nullptr;
  }

  FT_Library _library = nullptr;
  std::map<const FontFace*, FT_Face> _faces;
};

}  // namespace

FontFace* FontFace::Find(std::string_view postScriptName) {
  auto& faces = Library().Faces;
  auto found = faces.find(postScriptName);
  // A miss is stored as null too, so the installed fonts are searched once per name. The map
  // changes without a lock, so calls must not overlap.
  if (found == faces.end()) found = faces.emplace(postScriptName, OpenInstalled(postScriptName)).first;
  return found->second.get();
}

FontFace::FontFace(std::string path, int index)
    : _path(std::move(path)), _index(index), _file(hb_blob_create_from_file(_path.c_str())) {
  // An unreadable file gives an empty blob, not null, so construction still succeeds and the
  // failure surfaces as the exception from Rasterize. The HarfBuzz font holds its own reference to
  // the face, which is why the face can be released here.
  hb_face_t* face = hb_face_create(_file, static_cast<unsigned>(index));
  _metrics = hb_font_create(face);
  _emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face));
  hb_face_destroy(face);
}

FontFace::~FontFace() {
  hb_font_destroy(_metrics);
  hb_blob_destroy(_file);
}

uint32_t FontFace::IndexOf(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_metrics, code, &glyph) ? glyph : 0;
}

// With 1000 units to the em, an advance of 600 units becomes 0.6.
float FontFace::AdvanceOf(uint32_t glyph) const {
  return static_cast<float>(hb_font_get_glyph_h_advance(_metrics, glyph)) * _emsPerUnit;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::span<const uint32_t> codes, bool ligatures) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  // A value of 0 turns standard ligatures off for the whole run; kerning stays on by HarfBuzz's
  // default.
  const hb_feature_t feature{HB_TAG('l', 'i', 'g', 'a'), ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_metrics, buffer.get(), &feature, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> shaped;
  // After shaping, codepoint holds a glyph index, no longer a character, and a ligature can make
  // count smaller than the number of codes.
  for (unsigned index = 0; index < count; ++index) {
    shaped.push_back({glyphs[index].codepoint, static_cast<float>(positions[index].x_advance) * _emsPerUnit});
  }
  return shaped;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelsPerEm) const {
  unsigned length = 0;
  const char* file = hb_blob_get_data(_file, &length);
  const FT_Face outlines =
      Rasterizer::OfThisThread().Open(*this, {reinterpret_cast<const uint8_t*>(file), length}, _path, _index);
  // The thread's face keeps the size of its last use, so it is set only on a change.
  if (outlines->size->metrics.y_ppem != pixelsPerEm) {
    FT_Set_Pixel_Sizes(outlines, 0, static_cast<FT_UInt>(pixelsPerEm));
  }
  // Without hinting the outline is not bent to the pixel grid of this one size. A glyph that fails
  // to load yields an empty bitmap, as a space does.
  if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_GlyphSlotRec& slot = *outlines->glyph;
  GlyphBitmap bitmap{
      slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows), {}};
  bitmap.Coverage.resize(static_cast<size_t>(bitmap.Width) * bitmap.Height);
  // The next load overwrites the slot, so its rows are copied out. The pitch is the byte step
  // between rows and may exceed Width, while Coverage is packed without gaps.
  for (int row = 0; row < bitmap.Height; ++row) {
    std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, bitmap.Width, &bitmap.Coverage[row * bitmap.Width]);
  }
  return bitmap;
}

}  // namespace Engine
