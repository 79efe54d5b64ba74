/*
 * Draws one icon-font glyph centred in the component's area, ordering its distance field first and
 * fetching it when the mesh is filled.
 */
#include "engine/text/icon.h"

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {

REGISTER(Icon, _icon, SetIcon);

Icon::Icon() { SetRaycastTarget(false); }

void Icon::SetIcon(std::string name) {
  if (!name.empty() && !Font::FindIcon(name)) throw ArgumentError("the icon font has no '" + name + "'");
  // The preferred size depends only on whether there is a name, so swapping one icon for another
  // needs no new layout.
  if (name.empty() != _icon.empty()) Layout::Invalidate(this);
  Change(_icon, name);
}

bool Icon::ReadAttribute(std::string_view name, std::string_view value) {
  if (name != "icon") return Graphic::ReadAttribute(name, value);
  SetIcon(std::string(value));
  return true;
}

void Icon::OnEnable() {
  Graphic::OnEnable();
  Layout::Invalidate(this);
}

float Icon::GlyphSize() const { return std::min(Area().width, Area().height); }

void Icon::OrderForFilling() {
  // Uses the same size as FillMesh, so that both choose the same field resolution.
  if (const Glyph* glyph = Font::FindIcon(_icon)) GlyphAtlas::Order(*glyph, GlyphSize());
}

void Icon::FillMesh(Mesh& mesh) {
  const Glyph* glyph = Font::FindIcon(_icon);
  if (!glyph) return;
  const float size = GlyphSize();
  const AtlasEntry entry = GlyphAtlas::EntryOf(*glyph, size);
  if (!entry.Page) return;
  // Bounds already include Rise, so it is subtracted here to centre the em square. At size 48 with
  // a Rise of 0.1, the pen lies 28.8 below the centre and the bounds add 4.8 back.
  const Vector2 origin = Area().Center() - Vector2{0.5f, 0.5f + glyph->Rise} * size;
  mesh.AddGlyph(entry.BoundsAt(origin, size), {ToColor32(_color), GlyphAtlas::FieldRange(size)}, entry.Page, entry.Uv);
}

}  // namespace Engine
