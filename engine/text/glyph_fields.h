#pragma once

#include "engine/text/font_face.h"

namespace Engine {

struct Glyph;

/// Makes glyphs' distance fields on worker threads, so that the many new glyphs of a screen's first picture take
/// little more time than the few that each worker makes. Only the main thread calls these.
namespace GlyphFields {

/// The field as the glyph atlas keeps it: `pixelsPerEm` across the em square, with room for the spread around it.
GlyphBitmap Make(const Glyph& glyph, int pixelsPerEm);

/// Has a worker begin the field, unless it is ordered already.
void Order(const Glyph& glyph, int pixelsPerEm);
/// The field, made here if it was not ordered. Taking an ordered one first helps the workers with what they have
/// not begun of all orders, which are then ready to be taken. A field is handed out once.
GlyphBitmap Take(const Glyph& glyph, int pixelsPerEm);

}  // namespace GlyphFields

}  // namespace Engine
