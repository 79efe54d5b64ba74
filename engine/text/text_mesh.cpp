// The part of Text that turns a layout into quads. Nothing else of it touches the glyph atlas.
#include <charconv>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

/// Outline and blur stop short of the field's rim, where its distances are cut off.
constexpr float UsableSpread = 0.9f * GlyphAtlas::Spread;

// from_chars leaves index at -1 when the text does not start with a number, so a name yields null,
// as does a number outside the list. Trailing characters are ignored: "2x" picks sprite 2.
Ref<Sprite> SpriteNumbered(std::string_view number, const Array<Ref<Sprite>>& sprites) {
  int index = -1;
  std::from_chars(number.data(), number.data() + number.size(), index);
  return index >= 0 && index < sprites.Count() ? sprites[index] : nullptr;
}

// Overwrites only position and colour; whatever else the vertices hold stays. The offset moves the
// four corners alike.
void Shape(std::span<Vertex, 4> vertices, const GlyphQuad& quad, Vector2 offset = {}) {
  for (size_t corner = 0; corner < 4; ++corner) {
    vertices[corner].Position = quad.Positions[corner] + ToVector3(offset);
    vertices[corner].Color = quad.Colors[corner];
  }
}

}  // namespace

/// A character ready to be drawn.
struct Text::Piece {
  GlyphQuad Quad;
  // Null when there is nothing to draw; FillMesh drops such a piece.
  Ref<Engine::Texture> Texture;
  Rect Uv;
  Rect Bounds;
  float Size = 0;
  bool IsPicture = false;

  GlyphStyle PlainStyle() const { return {.FieldRange = GlyphAtlas::FieldRange(Size)}; }

  /// A copy behind the character, in one colour, that fades with it.
  void AddBackdrop(Mesh& mesh, Color color, float growth, float blur, Vector2 offset) const {
    if (IsPicture) return;
    GlyphStyle style = PlainStyle();
    // Dilation has first claim on the usable reach, and softness gets at most twice what is left.
    // With a reach of 9 and an outline of 6, blur stops at 2 * (9 - 6) = 6; an outline of 9 or
    // more leaves none.
    style.Dilation = std::min(growth, UsableSpread * Size);
    style.Softness = std::min(blur, 2 * (UsableSpread * Size - style.Dilation));
    // Recoloured on a copy, because AddFace still needs the piece's own colours after the
    // backdrops. Alphas multiply corner by corner: 0.5 over a corner of 0.4 gives 0.2.
    GlyphQuad quad = Quad;
    for (Color32& corner : quad.Colors) corner = ToColor32(color.WithAlpha(color.a * Color(corner).a));
    Shape(mesh.AddGlyph(Bounds, style, Texture, Uv), quad, offset);
  }

  void AddFace(Mesh& mesh) const {
    if (IsPicture) mesh.Begin(Shading::Picture, Texture);
    Shape(IsPicture ? mesh.AddQuad(Bounds, White32, Uv) : mesh.AddGlyph(Bounds, PlainStyle(), Texture, Uv), Quad);
  }
};

// Tries a sprite's name as a number into _sprites first and as a font icon second. If neither
// matches, or the character has no shape, the piece comes back without a texture and with a
// default quad.
Text::Piece Text::PieceOf(const PlacedCharacter& character) const {
  const Vector2 origin = TopLeft() + character.Origin;
  const Glyph* glyph = character.Shape;
  Piece piece{.Size = character.Size};
  // A sprite has no Shape even when it is placed, so only Line tells whether it was cut off.
  if (character.Sprite >= 0 && character.Line >= 0) {
    const std::string& name = Parsed().Sprites[character.Sprite];
    if (const auto sprite = SpriteNumbered(name, _sprites)) {
      // Scales the longer side to one em and keeps the proportions: a 200 by 100 sprite at size 32
      // becomes 32 by 16, centred in the em square that hangs from the ascent.
      const Vector2 extent = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
      piece.Bounds =
          Rect::FromCenter(origin + Vector2{0.5f, Font::Ascent - 0.5f} * character.Size, extent * character.Size);
      piece.Texture = sprite->Texture;
      piece.Uv = sprite->Uv();
      piece.IsPicture = true;
    } else {
      glyph = Font::FindIcon(name);
    }
  }
  if (glyph) {
    const AtlasEntry entry = GlyphAtlas::EntryOf(*glyph, character.Size);
    piece.Bounds = entry.BoundsAt(origin, character.Size);
    piece.Texture = entry.Page;
    piece.Uv = entry.Uv;
  }
  if (!piece.Texture) return piece;

  // A gradient runs over the em square, so that it lies level across characters of any shape.
  const auto colorAt = [&](float y) {
    // A picture keeps its own colours and takes only the text's alpha. For glyphs a tint wins over
    // the gradient.
    if (piece.IsPicture) return ToColor32(Color::White.WithAlpha(_color.a));
    if (character.Tint) return ToColor32(character.Tint->WithAlpha(character.Tint->a * _color.a));
    if (!_gradient) return ToColor32(_color);
    const Color foot = _gradient->WithAlpha(_gradient->a * _color.a);
    // The blend is 0 at the ascent and 1 one em below it. It is unclamped, so a glyph that reaches
    // past the em square continues the ramp instead of flattening.
    return ToColor32(LerpUnclamped(_color, foot, Font::Ascent - (y - origin.y) / character.Size));
  };
  const Vector2 min = piece.Bounds.Min();
  const Vector2 max = piece.Bounds.Max();
  const Color32 lower = colorAt(min.y);
  const Color32 upper = colorAt(max.y);
  piece.Quad = {true, {{{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}}}, {lower, upper, upper, lower}};
  return piece;
}

// Edited quads carry colours made from _color, so a change of _color makes them stale and FillMesh
// goes back to computed ones.
bool Text::HasEditedQuads() const { return !_cache.EditedQuads.empty() && _cache.EditedFrom == _color; }

std::span<GlyphQuad> Text::EditQuads() {
  const TextLayout& layout = Typeset();
  if (!HasEditedQuads()) {
    _cache.EditedQuads.clear();
    // Characters with nothing to draw get a quad too, so that an index into the span is also an
    // index into the layout's characters. FillMesh relies on this.
    for (const PlacedCharacter& character : layout.Characters) _cache.EditedQuads.push_back(PieceOf(character).Quad);
    _cache.EditedFrom = _color;
  }
  // Needed on every call, even when the quads are reused, because the caller writes through the
  // span afterwards.
  SetVerticesDirty();
  return _cache.EditedQuads;
}

void Text::ResetQuads() {
  _cache.EditedQuads.clear();
  SetVerticesDirty();
}

// Works from the layout alone, without asking the atlas for entries. Null means the reach is
// unknown; an empty rectangle means that nothing is drawn.
std::optional<Rect> Text::ReachBeforeFilling() const {
  // Edited quads may have gone anywhere.
  if (!_cache.EditedQuads.empty()) return std::nullopt;
  const auto& characters = Typeset().Characters;
  std::optional<Rect> reach;
  for (int index = 0; index < std::min(static_cast<int>(characters.size()), _maxVisibleCharacters); ++index) {
    const PlacedCharacter& character = characters[index];
    if (character.Line < 0 || (!character.Shape && character.Sprite < 0)) continue;
    // A shape and its field stay well within an em of the character's advance and line.
    const Vector2 origin = TopLeft() + character.Origin;
    const Vector2 em{character.Size, character.Size};
    // At origin (0, 0) with size 20 and advance 12, the box runs from (-20, -20) to (32, 40).
    const Rect box = Rect::FromMinMax(origin - em, origin + Vector2{character.Advance, character.Size} + em);
    reach = reach ? reach->Union(box) : box;
  }
  if (!reach) return Rect{};
  const float shadowReach = _outline + _shadow + std::max(std::abs(_shadowOffset.x), std::abs(_shadowOffset.y));
  return reach->Expanded(shadowReach);
}

void Text::OrderForFilling() {
  const auto& characters = Typeset().Characters;
  for (int index = 0; index < std::min(static_cast<int>(characters.size()), _maxVisibleCharacters); ++index) {
    if (const Glyph* glyph = characters[index].Shape) GlyphAtlas::Order(*glyph, characters[index].Size);
  }
}

void Text::FillMesh(Mesh& mesh) {
  const auto& characters = Typeset().Characters;
  std::vector<Piece> pieces;
  for (int index = 0; index < std::min(static_cast<int>(characters.size()), _maxVisibleCharacters); ++index) {
    Piece piece = PieceOf(characters[index]);
    // Replaces positions and colours only; texture, Uv and Bounds still come from PieceOf.
    if (HasEditedQuads()) piece.Quad = _cache.EditedQuads[index];
    if (piece.Texture && piece.Quad.IsVisible) pieces.push_back(std::move(piece));
  }

  // Layer by layer, so that no character's outline covers its neighbour.
  if (_shadow > 0 || _shadowOffset != Vector2::Zero) {
    // The shadow grows by the outline's width as well, so it is cast by the outlined text. An
    // offset alone is enough to draw it, even without blur.
    for (const Piece& piece : pieces) piece.AddBackdrop(mesh, _shadowColor, _outline, _shadow, _shadowOffset);
  }
  if (_outline > 0) {
    for (const Piece& piece : pieces) piece.AddBackdrop(mesh, _outlineColor, _outline, 0, {});
  }
  for (const Piece& piece : pieces) piece.AddFace(mesh);
}

}  // namespace Engine
