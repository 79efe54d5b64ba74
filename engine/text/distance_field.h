#pragma once

#include "engine/text/font_face.h"

namespace Engine {

/// Turns a glyph's coverage into signed distances to its edge: 128 on the edge, 255 at `spread` pixels inside and 0 at
/// `spread` pixels outside. The result is larger by `spread` on every side.
GlyphBitmap ToDistanceField(const GlyphBitmap& glyph, int spread);

}  // namespace Engine
