#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace Engine {

/// The four corners of one character: lower left, upper left, upper right, lower right, in the text's own space.
struct GlyphQuad {
  /// False for white space and for characters that were cut off.
  bool IsVisible = false;
  std::array<Vector3, 4> Positions;
  std::array<Color32, 4> Colors;
};

/// Draws a text in its rectangle. Tags are obeyed unless it is literal, as anything written by a player must be.
/// Touches pass through it unless it is made a raycast target.
class Text : public Graphic, public ILayoutSource {
  COMPONENT(Text, Graphic);

 public:
  static constexpr int AllCharacters = std::numeric_limits<int>::max();

  /// Gives the text of a `textKey`, or nothing for an unknown key. It is asked again whenever a text is switched on.
  using KeyResolver = std::optional<std::string> (*)(std::string_view key);
  static KeyResolver SetKeyResolver(KeyResolver resolver);

  Text();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// As the player reads it: without tags.
  std::string PlainText() const { return Parsed().PlainText(); }
  bool IsLiteral() const { return _literal; }
  void SetLiteral(bool isLiteral) { Restyle(_literal, isLiteral); }

  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { Restyle(_fontSize, size); }
  /// Above 0, a text that does not fit shrinks, down to this size.
  void SetMinFontSize(float size) { Restyle(_minFontSize, size); }
  void SetWeight(FontWeight weight) { Restyle(_weight, weight); }
  TextAlignment Alignment() const { return _align; }
  void SetAlignment(TextAlignment alignment) { Restyle(_align, alignment); }
  TextOverflow Overflow() const { return _overflow; }
  void SetOverflow(TextOverflow overflow) { Restyle(_overflow, overflow); }
  void SetWraps(bool wraps) { Restyle(_wrap, wraps); }
  void SetMaxLines(int lines) { Restyle(_maxLines, lines); }
  void SetLineHeight(float multiple) { Restyle(_lineHeight, multiple); }
  void SetLetterSpacing(float spacing) { Restyle(_letterSpacing, spacing); }
  void SetOutlineWidth(float width) { Change(_outline, width); }
  void SetOutlineColor(Color color) { Change(_outlineColor, color); }
  /// The colour at the foot of each character, or none for a plain fill.
  void SetGradient(std::optional<Color> foot) { Change(_gradient, foot); }

  /// Without tags; a sprite counts as one.
  int CharacterCount() const { return static_cast<int>(Parsed().Characters.size()); }
  /// Hides the characters from this index on without moving the others.
  int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count) { Change(_maxVisibleCharacters, count); }

  /// Of the widest line when nothing is wrapped or shrunk.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  float PreferredHeight() const { return PreferredHeight(Area().width); }

  /// Lines and characters as they lie in the rectangle now, measured from its top left corner.
  const TextLayout& Typeset() const;
  Vector2 TopLeft() const { return {Area().XMin(), Area().YMax()}; }
  /// The whole text does not fit, whether it sticks out or is cut.
  bool IsOverflowing() const { return Typeset().IsOverflowing; }
  /// It does not fit and nothing cuts it, which is a fault of the layout.
  bool SticksOut() const { return _overflow == TextOverflow::Visible && IsOverflowing(); }
  /// The characters of the text that no font can draw.
  std::string MissingCharacters() const;
  /// The value of the `<link>` at a point of the text's own space.
  std::optional<std::string> LinkAt(Vector2 localPoint) const;

  /// One quad for each character, to be moved and coloured; outline and shadow follow. Call it in every frame that
  /// changes them. The changes last until `ResetQuads` or a new text, style, colour or rectangle.
  std::span<GlyphQuad> EditQuads();
  void ResetQuads();

  bool ReadAttribute(std::string_view name, std::string_view value) override;

 protected:
  void FillMesh(Mesh& mesh) override;
  std::optional<Rect> ReachBeforeFilling() const override;
  void OrderForFilling() override;
  void OnEnable() override;
  void OnDisable() override { Layout::Invalidate(this); }
  void OnFieldsChanged() override;

 private:
  struct Piece;

  /// The lazily computed results, and what they were computed from.
  struct Cache {
    std::string Source;
    TextStyle Style;
    bool IsLiteral = false;
    std::optional<RichText> Parsed;
    std::optional<Vector2> UnboundedSize;
    /// A width, and the height that it gives.
    std::optional<Vector2> WrappedSize;
    std::optional<TextLayout> Placed;
    Rect PlacedIn;
    std::vector<GlyphQuad> EditedQuads;
    Color EditedFrom;
  };

  template <class T>
  void Restyle(T& field, T value) {
    field = value;
    Refresh();
  }
  /// Drops the cache if the text or the style differs from what it holds.
  void Refresh();
  TextStyle Style() const;
  const RichText& Parsed() const;
  Vector2 UnboundedSize() const;
  Piece PieceOf(const PlacedCharacter& character) const;
  bool HasEditedQuads() const;

  std::string _text;
  std::string _textKey;
  bool _literal = false;
  float _fontSize = TextStyle().Size;
  float _minFontSize = 0;
  FontWeight _weight = TextStyle().Weight;
  TextAlignment _align = TextStyle().Alignment;
  TextOverflow _overflow = TextOverflow::Visible;
  float _lineHeight = TextStyle().LineHeight;
  float _letterSpacing = 0;
  bool _wrap = true;
  int _maxLines = 0;
  int _maxVisibleCharacters = AllCharacters;

  std::optional<Color> _gradient;
  float _outline = 0;
  Color _outlineColor = Color::Black;
  /// The width of the shadow's blur.
  float _shadow = 0;
  Vector2 _shadowOffset;
  Color _shadowColor = Color::Black.WithAlpha(0.6f);
  /// What `<sprite=0>` and so on show. `<sprite=star>` is an icon.
  Array<Ref<Sprite>> _sprites;

  mutable Cache _cache;
};

}  // namespace Engine
