/*
 * Turns a tagged string into a flat list of characters, each carrying its own copy of the style in
 * force where it stood. A single pass walks the bytes: a '<' is first tried as a tag, which
 * changes the running style or adds a character, and a tag that is refused falls back to ordinary
 * reading one character at a time. Literal reading is the same pass with tags switched off. Escape
 * prepares text for that pass, and PlainText turns the characters back into UTF-8.
 */
#include "engine/text/rich_text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/rich_text_colors.h"

namespace Engine {
namespace {

constinit ColorNameResolver colorNameResolver = nullptr;

constexpr size_t MaxTagLength = 2048;
constexpr float MaxLength = 4096;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lowered;
}

/// A number in a tag: "24", "-4", "75%", "-0.3em".
struct Measure {
  enum class Units { Canvas, Em, Percent };

  float Value = 0;
  Units Unit = Units::Canvas;
  bool IsSigned = false;
};

// from_chars takes a minus sign but no plus, so the plus is removed first, after IsSigned has
// noted it. "-0.3em" gives -0.3, Em and signed; "24 " is refused, because the leftover space is no
// unit.
std::optional<Measure> ParseMeasure(std::string_view value) {
  Measure measure{.IsSigned = value.starts_with('+') || value.starts_with('-')};
  if (value.starts_with('+')) value.remove_prefix(1);
  const auto [end, error] =
      std::from_chars(value.data(), value.data() + value.size(), measure.Value, std::chars_format::fixed);
  // from_chars also reads "nan" and "inf". The comparison is negated because NaN fails every
  // comparison and would slip through a plain "greater than".
  if (error != std::errc() || !(std::abs(measure.Value) <= MaxLength)) return std::nullopt;

  const std::string_view unit(end, value.data() + value.size());
  if (unit == "em") {
    measure.Unit = Measure::Units::Em;
  } else if (unit == "%") {
    measure.Unit = Measure::Units::Percent;
  } else if (!unit.empty() && unit != "px") {
    return std::nullopt;
  }
  return measure;
}

/// Reads a source text once, keeping a stack for each kind of tag so that kinds may overlap.
class Parser {
 public:
  Parser(std::string_view source, float size) : _source(source), _baseSize(size) {
    _style.Size = size;
    _text.Characters.reserve(source.size() / 2);
  }

  // A refused tag costs only its '<'; the letters after it are read as text, and a later '<' gets
  // its own try. The result is moved out, so a parser reads once.
  RichText Read(bool withTags) && {
    while (_offset < _source.size()) {
      if (!withTags || _source[_offset] != '<' || !ReadTag()) ReadCharacter();
    }
    return std::move(_text);
  }

 private:
  RichCharacter& Add(char32_t code, size_t offset) {
    RichCharacter& character = _text.Characters.emplace_back(_style);
    character.Code = code;
    character.SourceOffset = static_cast<int>(offset);
    return character;
  }

  void ReadCharacter() {
    const size_t start = _offset;
    const auto* bytes = reinterpret_cast<const uint8_t*>(_source.data());
    UChar32 code = 0;
    // Moves _offset past the whole sequence, and yields U+FFFD for malformed bytes, so the loop in
    // Read gets ahead on damaged input too.
    U8_NEXT_OR_FFFD(bytes, _offset, _source.size(), code);
    Add(static_cast<char32_t>(code), start);
  }

  bool ReadTag() {
    const std::string_view rest = _source.substr(_offset + 1, MaxTagLength);
    // A second '<' before any '>' makes the first one plain text: in "1 < 2 <b>" only the last
    // bracket opens a tag. The window keeps a lone '<' from searching the whole rest of the
    // source.
    const size_t end = rest.find_first_of("<>");
    if (end == std::string_view::npos || rest[end] != '>') return false;

    const std::string_view tag = rest.substr(0, end);
    const size_t equals = tag.find('=');
    const std::string name = Lowered(tag.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    if (_isNoParse && name != "/noparse") return false;
    // Open and Close must leave the style alone when they return false, since the tag is then
    // shown as text.
    if (!(name.starts_with('/') ? Close(std::string_view(name).substr(1)) : Open(name, value))) return false;
    // The end is counted from behind the '<', so both brackets are added: "<b>" has end 1 and
    // takes 3 bytes.
    _offset += end + 2;
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") return OpenColor(value);
    if (name.starts_with('#')) return OpenColor(name);
    if (name == "size" || name == "indent" || name == "cspace") {
      const auto measure = ParseMeasure(value);
      if (measure) OpenMeasured(name, *measure);
      return measure.has_value();
    }
    if (name == "b") {
      _style.IsBold = ++_boldDepth > 0;
    } else if (name == "noparse") {
      _isNoParse = true;
    } else if (name == "br") {
      // _offset still points at the tag's '<' here, so the added character maps back to the start
      // of its tag.
      Add(U'\n', _offset);
    } else if (name == "link") {
      // Links have no stack: a second link replaces the first, and closing it leaves no link at
      // all.
      _style.Link = static_cast<int>(_text.Links.size());
      _text.Links.emplace_back(value);
    } else if (name == "sprite" && !value.empty()) {
      Add(RichCharacter::SpriteCode, _offset).Sprite = static_cast<int>(_text.Sprites.size());
      _text.Sprites.emplace_back(value);
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view value) {
    const std::string lowered = Lowered(value);
    // The resolver is asked first and only for names; a '#' value, or a name it declines, goes to
    // ParseHtmlColor.
    auto color = colorNameResolver && !lowered.starts_with('#') ? colorNameResolver(lowered) : std::nullopt;
    if (!color) color = ParseHtmlColor(lowered);
    if (!color) return false;
    _outerTints.push_back(_style.Tint);
    _style.Tint = color;
    return true;
  }

  void OpenMeasured(std::string_view name, Measure measure) {
    const bool isPercent = measure.Unit == Measure::Units::Percent;
    // The argument is what one em or 100% stands for: the base size for size tags, the current
    // size for the others.
    const auto inCanvasUnits = [&](float em) {
      return measure.Unit == Measure::Units::Canvas ? measure.Value : measure.Value * em / (isPercent ? 100.0f : 1.0f);
    };
    if (name == "size") {
      _outerSizes.push_back(_style.Size);
      // Signed sizes are added to the base, not to the enclosing size. With a base of 24, "75%"
      // gives 18, "-4" gives 20 and "+50%" gives 36.
      _style.Size = std::clamp(inCanvasUnits(_baseSize) + (measure.IsSigned ? _baseSize : 0), 1.0f, MaxLength);
    } else if (name == "indent") {
      _outerIndents.emplace_back(_style.Indent, _style.IndentShare);
      // The box is not known while parsing, so a percentage is kept as a share for the layout to
      // resolve.
      _style.Indent = isPercent ? 0 : inCanvasUnits(_style.Size);
      _style.IndentShare = isPercent ? measure.Value / 100 : 0;
    } else {
      _style.Spacing = inCanvasUnits(_style.Size);
    }
  }

  bool Close(std::string_view name) {
    if (name == "color") {
      _style.Tint = Pop(_outerTints, {});
    } else if (name == "size") {
      _style.Size = Pop(_outerSizes, _baseSize);
    } else if (name == "indent") {
      std::tie(_style.Indent, _style.IndentShare) = Pop(_outerIndents, {});
    } else if (name == "cspace") {
      // The spacing lies between the tagged characters, not after the last one.
      if (!_text.Characters.empty()) _text.Characters.back().Spacing = 0;
      _style.Spacing = 0;
    } else if (name == "b") {
      // Stopping at zero keeps a stray closing tag from cancelling the next opening one.
      _boldDepth = std::max(_boldDepth - 1, 0);
      _style.IsBold = _boldDepth > 0;
    } else if (name == "noparse") {
      _isNoParse = false;
    } else if (name == "link") {
      _style.Link = -1;
    } else {
      return false;
    }
    return true;
  }

  // An unmatched closing tag finds the stack empty and gets the untagged value, so it does no harm
  // to the style.
  template <typename T>
  static T Pop(std::vector<T>& stack, T whenEmpty) {
    if (stack.empty()) return whenEmpty;
    const T top = stack.back();
    stack.pop_back();
    return top;
  }

  std::string_view _source;
  float _baseSize;
  size_t _offset = 0;
  RichText _text;
  RichCharacter _style;
  std::vector<std::optional<Color>> _outerTints;
  std::vector<float> _outerSizes;
  std::vector<std::pair<float, float>> _outerIndents;
  int _boldDepth = 0;
  bool _isNoParse = false;
};

}  // namespace

ColorNameResolver SetColorNameResolver(ColorNameResolver resolver) {
  return std::exchange(colorNameResolver, resolver);
}

RichText RichText::Parse(std::string_view source, float size) { return Parser(source, size).Read(true); }

RichText RichText::Literal(std::string_view source, float size) { return Parser(source, size).Read(false); }

std::string RichText::Escape(std::string_view text) {
  // Each bracket is fenced by itself, so that not even a closing noparse tag in the text can get out.
  std::string escaped;
  // Going byte by byte is enough, since '<' never occurs inside a multi-byte UTF-8 sequence.
  for (const char byte : text) {
    if (byte == '<') {
      escaped += "<noparse><</noparse>";
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

std::string RichText::PlainText() const {
  std::string plain;
  for (const RichCharacter& character : Characters) {
    if (character.Sprite >= 0) continue;
    uint8_t bytes[U8_MAX_LENGTH];
    size_t length = 0;
    // This macro checks nothing, so Code must be a valid code point, as those from ReadCharacter
    // are.
    U8_APPEND_UNSAFE(bytes, length, character.Code);
    plain.append(bytes, bytes + length);
  }
  return plain;
}

}  // namespace Engine
