/*
 * Keeps glyph distance fields on one current texture page and tells where each lies. EntryOf looks
 * a glyph up by address and resolution, takes a missing field from GlyphFields and adds it to the
 * page; Order only starts that work early. Both need sizes that choose the same resolution, or the
 * field ordered is not the one taken.
 */
#include "engine/text/glyph_atlas.h"

#include <map>

#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_fields.h"

namespace Engine {
namespace {

/// Room for about 2,300 kanji of the normal resolution.
constexpr int PageWidth = 2048;
constexpr int PageHeight = 4096;
constexpr int NormalResolution = 48;
constexpr int FineResolution = 120;
constexpr float LargestNormalSize = 64;
/// Shelves come in steps of this height, so that glyphs of about the same height share one.
constexpr int ShelfStep = 8;

/// One texture, filled shelf by shelf.
class AtlasPage {
 public:
  AtlasPage() { GraphicsDevice::Reserve(*_texture); }

  const AtlasEntry* Find(const Glyph& glyph, int resolution) const {
    const auto found = _entries.find({&glyph, resolution});
    return found == _entries.end() ? nullptr : &found->second;
  }

  /// Null when the page is full.
  const AtlasEntry* Add(const Glyph& glyph, int resolution, const GlyphBitmap& field) {
    AtlasEntry entry;
    // A glyph without coverage is stored as well, with no texture, so that it is found next time
    // and not made again.
    if (!field.Coverage.empty()) {
      const auto area = Allocate(field.Width, field.Height);
      if (!area) return nullptr;
      _texture->Update(*area, field.Coverage.data(), field.Width);
      const float em = 1.0f / static_cast<float>(resolution);
      // Top less Height is the lower edge, since y points up. At resolution 48, a Top of 40 and a
      // Height of 56 put it at -16 / 48, a third of an em below the pen, before Rise is added.
      const Vector2 corner = ToVector2({field.Left, field.Top - field.Height}) * em + Vector2{0, glyph.Rise};
      entry = {_texture, _texture->UvOf(*area),
               Rect::FromMinMax(corner, corner + ToVector2({field.Width, field.Height}) * em)};
    }
    return &(_entries[{&glyph, resolution}] = entry);
  }

 private:
  std::optional<RectInt> Allocate(int width, int height) {
    // Rounds up to a whole step: 57 to 64 both give a shelf of 64.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    RectInt& free = _freeByShelfHeight[shelfHeight];
    // Only the newest shelf of each height is filled; what was left of the previous one stays
    // unused.
    if (free.width < width) {
      if (_usedHeight + shelfHeight > PageHeight || width > PageWidth) return std::nullopt;
      free = {0, _usedHeight, PageWidth, shelfHeight};
      _usedHeight += shelfHeight;
    }
    const RectInt area{free.x, free.y, width, height};
    free.x += width;
    free.width -= width;
    return area;
  }

  Ref<Texture> _texture = New<Texture>(PageWidth, PageHeight, PixelFormat::Alpha);
  std::map<std::pair<const Glyph*, int>, AtlasEntry> _entries;
  std::map<int, RectInt> _freeByShelfHeight;
  int _usedHeight = 0;
};

// Never freed: the graphics device may be gone by the time statics are.
AtlasPage* page = nullptr;

// A size of exactly 64 still gets the normal field.
int ResolutionFor(float size) { return size > LargestNormalSize ? FineResolution : NormalResolution; }

}  // namespace

void GlyphAtlas::Order(const Glyph& glyph, float size) {
  const int resolution = ResolutionFor(size);
  if (!page || !page->Find(glyph, resolution)) GlyphFields::Order(glyph, resolution);
}

AtlasEntry GlyphAtlas::EntryOf(const Glyph& glyph, float size) {
  if (!page) page = new AtlasPage;
  const int resolution = ResolutionFor(size);
  if (const AtlasEntry* known = page->Find(glyph, resolution)) return *known;

  const GlyphBitmap field = GlyphFields::Take(glyph, resolution);
  const AtlasEntry* added = page->Add(glyph, resolution, field);
  // A full page is replaced by an empty one, and the same field is added again because Take hands
  // it out once. Glyphs that Order skipped as present may then be absent, and Take makes them on
  // demand. A second failure means the field exceeds a whole page, and gives an empty entry.
  if (!added) {
    *page = {};
    added = page->Add(glyph, resolution, field);
  }
  return added ? *added : AtlasEntry{};
}

}  // namespace Engine
