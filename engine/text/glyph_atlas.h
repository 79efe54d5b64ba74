#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace Engine {

class Texture;
struct Glyph;

/// Where a glyph's distance field lies.
struct AtlasEntry {
  /// Empty for a glyph without a shape.
  Ref<Texture> Page;
  Rect Uv;
  /// The field's extent around the pen position, in ems.
  Rect Bounds;

  Rect BoundsAt(Vector2 pen, float size) const {
    return Rect::FromMinMax(pen + Bounds.Min() * size, pen + Bounds.Max() * size);
  }
};

/// Distance fields of the glyphs drawn so far, all fonts on one texture so that text stays in one draw call. When the
/// texture is full a new one is begun; the old one lives on for as long as some mesh still shows it.
class GlyphAtlas {
 public:
  /// How far, in ems, a field reaches on either side of the contour. Outline and blur together must stay within it.
  static constexpr float Spread = 1.0f / 6;
  /// The distance that a field's values span when it is drawn at a size.
  static constexpr float FieldRange(float size) { return 2 * Spread * size; }

  /// Rasterises the glyph if need be. Text of a large `size` gets a finer field, which keeps its corners sharp.
  static AtlasEntry EntryOf(const Glyph& glyph, float size);

  /// Has the glyph's field made on a worker if it is not in the atlas yet, for an EntryOf soon after. Ordering all
  /// the glyphs that a picture needs before asking for any has them made side by side.
  static void Order(const Glyph& glyph, float size);
};

}  // namespace Engine
