/*
 * Keeps a text component's fields together with the results worked out from them: the parsed
 * characters, the preferred sizes and the placed layout. Changes to the text or its style end in
 * Refresh, which empties the cache when they differ from what it was built from; the const getters
 * then rebuild only what is asked for. References handed out by Parsed and Typeset therefore last
 * only until the next such change.
 */
#include "engine/text/text.h"

#include "engine/text/font.h"

namespace Engine {
namespace {

constinit Text::KeyResolver keyResolver = nullptr;

/// Without a resolver, as in the engine's own tests, a key stands for itself.
std::string TextOfKey(std::string_view key) {
  auto text = keyResolver ? keyResolver(key) : std::string(key);
  if (!text) throw FormatError("there is no text " + std::string(key));
  return std::move(*text);
}

}  // namespace

REGISTER(Text, _text, _textKey, _literal, _fontSize, _minFontSize, _weight, _align, _overflow, _lineHeight,
         _letterSpacing, _wrap, _maxLines, _maxVisibleCharacters, _gradient, _outline, _outlineColor, _shadow,
         _shadowOffset, _shadowColor, _sprites, SetText);

Text::KeyResolver Text::SetKeyResolver(KeyResolver resolver) { return std::exchange(keyResolver, resolver); }

Text::Text() { SetRaycastTarget(false); }

void Text::SetText(std::string text) {
  // Without this, OnEnable would replace the new text with the key's.
  _textKey.clear();
  Restyle(_text, std::move(text));
}

bool Text::ReadAttribute(std::string_view name, std::string_view value) {
  if (name == "text") _textKey.clear();
  if (name != "textKey") return Graphic::ReadAttribute(name, value);
  // The key is resolved before it is stored, so an unknown one throws while the former text and
  // key still stand.
  _text = TextOfKey(value);
  _textKey = value;
  return true;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  if (!_textKey.empty()) Restyle(_text, TextOfKey(_textKey));
  // Needed even if the text is unchanged, because Refresh then returns early.
  Layout::Invalidate(this);
}

void Text::OnFieldsChanged() {
  Graphic::OnFieldsChanged();
  Refresh();
}

TextStyle Text::Style() const {
  return {_fontSize, _minFontSize, _weight, _align, _overflow, _lineHeight, _letterSpacing, _wrap, _maxLines};
}

void Text::Refresh() {
  if (_cache.Source == _text && _cache.Style == Style() && _cache.IsLiteral == _literal) return;
  // Assigning a whole new cache also empties every lazy result in it.
  _cache = {_text, Style(), _literal};
  SetVerticesDirty();
  if (IsActiveAndEnabled()) Layout::Invalidate(this);
}

const RichText& Text::Parsed() const {
  if (!_cache.Parsed) _cache.Parsed = (_literal ? RichText::Literal : RichText::Parse)(_text, _fontSize);
  return *_cache.Parsed;
}

Vector2 Text::UnboundedSize() const {
  if (!_cache.UnboundedSize) {
    TextStyle style = Style();
    // With _maxLines at 1, a text holding a line break does not fit even an unbounded box and
    // would be shrunk.
    style.MinSize = 0;
    _cache.UnboundedSize = TextLayout::Build(Parsed(), style, {TextLayout::Unbounded, TextLayout::Unbounded}).Size;
  }
  return *_cache.UnboundedSize;
}

float Text::PreferredWidth() const { return UnboundedSize().x; }

float Text::PreferredHeight(float width) const {
  // A text that shrinks on one line keeps its height, so that its neighbours stay where they are.
  const bool hasIndentShare = std::ranges::any_of(Parsed().Characters, &RichCharacter::IndentShare);
  // From its unbounded width upwards a text needs no wrapping. Indent shares break that rule, as
  // they grow with the box, so such texts are measured at the given width.
  if (!_wrap || _maxLines == 1 || (width >= UnboundedSize().x && !hasIndentShare)) return UnboundedSize().y;
  if (!_cache.WrappedSize || _cache.WrappedSize->x != width) {
    _cache.WrappedSize = {width, TextLayout::Build(Parsed(), Style(), {width, TextLayout::Unbounded}).Size.y};
  }
  return _cache.WrappedSize->y;
}

const TextLayout& Text::Typeset() const {
  if (const Rect area = Area(); !_cache.Placed || _cache.PlacedIn != area) {
    _cache.Placed = TextLayout::Build(Parsed(), Style(), area.Size());
    _cache.PlacedIn = area;
    // Edited quads belong to the former placing and cannot outlive it.
    _cache.EditedQuads.clear();
  }
  return *_cache.Placed;
}

std::string Text::MissingCharacters() const {
  RichText missing;
  for (const PlacedCharacter& character : Typeset().Characters) {
    // Only the RichCharacter part is copied, which is all that PlainText reads. A character that
    // occurs twice is listed twice.
    if (character.Shape && character.Shape->IsMissing) missing.Characters.push_back(character);
  }
  return missing.PlainText();
}

std::optional<std::string> Text::LinkAt(Vector2 localPoint) const {
  const int index = Typeset().CharacterAt(localPoint - TopLeft());
  // Characters hidden by _maxVisibleCharacters are still placed, but their links do not answer.
  const int link = index < 0 || index >= _maxVisibleCharacters ? -1 : Typeset().Characters[index].Link;
  return link < 0 ? std::nullopt : std::optional(Parsed().Links[link]);
}

}  // namespace Engine
