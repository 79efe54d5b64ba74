/*
 * Reads JSON text into a tree of JsonValue by recursive descent, and gives checked access to that
 * tree. The reading methods of JsonParser share one cursor: each starts at it and leaves it just
 * behind what it took, so their order is the grammar. Problems in the text throw with the cursor's
 * offset. Later, asking a value for the wrong kind throws too, but without an offset, as the tree
 * keeps none.
 */
#include "engine/skeletal/lenient_json.h"

#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace Engine::Skeletal {

// Keeps a view of the text, which must outlive the parser; the tree holds its own copies of
// strings.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : _text(text) {}

  JsonValue ReadDocument() {
    JsonValue value = ReadValue();
    SkipSpace();
    // Blanks may follow the outermost value, but even a stray comma may not.
    if (_at != _text.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw FormatError(Format("JSON: {0} at offset {1}", what, _at));
  }

  void SkipSpace() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
      ++_at;
    }
  }
  /// Skips blanks and every comma, and tells whether one was there.
  bool SkipSeparators() {
    bool separated = false;
    // In [1,,2,] the call after 1 takes both commas and the one after 2 takes the last, so the
    // array has two items.
    for (SkipSpace(); _at < _text.size() && _text[_at] == ','; SkipSpace()) {
      ++_at;
      separated = true;
    }
    return separated;
  }
  // Moves past blanks but not past the character it returns. Failing at the end of the text is
  // what stops the loops in ReadValue when a bracket is never closed.
  char Peek() {
    SkipSpace();
    if (_at >= _text.size()) Fail("unexpected end");
    return _text[_at];
  }
  void Expect(char wanted) {
    if (Peek() != wanted) Fail(std::string(1, wanted) + " expected");
    ++_at;
  }
  bool TakeWord(std::string_view word) {
    // Compares a prefix only: in [truex] the word is taken, and the x then fails as a missing
    // separator.
    if (_text.substr(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
  }

  JsonValue ReadValue() {
    JsonValue value;
    const char first = Peek();
    if (first == '{') {
      value._kind = JsonValue::Kind::Object;
      ++_at;
      for (SkipSeparators(); Peek() != '}';) {
        std::string name = ReadString();
        Expect(':');
        // A repeated name is kept as a further member; Find returns the first.
        value._members.emplace_back(std::move(name), ReadValue());
        if (!SkipSeparators() && Peek() != '}') Fail("',' or '}' expected");
      }
      ++_at;
    } else if (first == '[') {
      value._kind = JsonValue::Kind::Array;
      ++_at;
      for (SkipSeparators(); Peek() != ']';) {
        value._items.push_back(ReadValue());
        if (!SkipSeparators() && Peek() != ']') Fail("',' or ']' expected");
      }
      ++_at;
    } else if (first == '"') {
      value._kind = JsonValue::Kind::String;
      value._string = ReadString();
    } else if (TakeWord("true") || TakeWord("false")) {
      value._kind = JsonValue::Kind::Boolean;
      value._boolean = first == 't';
    } else if (TakeWord("null")) {
    } else {
      value._kind = JsonValue::Kind::Number;
      const char* begin = _text.data() + _at;
      // The accepted forms are those of from_chars: 007 reads as 7, while +1 and 1e999 fail.
      const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), value._number);
      if (error != std::errc() || end == begin) Fail("a value expected");
      _at += static_cast<size_t>(end - begin);
    }
    return value;
  }

  std::string ReadString() {
    Expect('"');
    std::string result;
    while (true) {
      if (_at >= _text.size()) Fail("unterminated text");
      // Read directly, as Peek would swallow blanks inside the text.
      const char next = _text[_at++];
      if (next == '"') return result;
      if (next != '\\') {
        result += next;
        continue;
      }
      if (_at >= _text.size()) Fail("unterminated text");
      switch (const char escaped = _text[_at++]) {
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case 'r': result += '\r'; break;
        case 'b': result += '\b'; break;
        case 'f': result += '\f'; break;
        case 'u': AppendCodePoint(result, ReadHex()); break;
        // Covers the quote, the backslash and the slash, which stand for themselves, and unknown
        // escapes as well: \q gives q.
        default: result += escaped;
      }
    }
  }

  unsigned ReadHex() {
    if (_at + 4 > _text.size()) Fail("short escape");
    unsigned code = 0;
    const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, code, 16);
    // from_chars stops at the first character that is no hex digit, so 12g4 is caught by the test
    // of end.
    if (error != std::errc() || end != _text.data() + _at + 4) Fail("bad escape");
    _at += 4;
    return code;
  }

  // Appends the code as UTF-8. Four hex digits reach 0xFFFF at most, so three bytes are enough;
  // 0xE9 becomes 0xC3 0xA9.
  static void AppendCodePoint(std::string& text, unsigned code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view _text;
  size_t _at = 0;
};

JsonValue JsonValue::Parse(std::string_view text) { return JsonParser(text).ReadDocument(); }

namespace {
[[noreturn]] void WrongKind(std::string_view wanted) { throw FormatError(Format("JSON: {0} expected", wanted)); }
}  // namespace

double JsonValue::AsNumber() const {
  if (_kind != Kind::Number) WrongKind("a number");
  return _number;
}
bool JsonValue::AsBool() const {
  if (_kind != Kind::Boolean) WrongKind("true or false");
  return _boolean;
}
const std::string& JsonValue::AsString() const {
  if (_kind != Kind::String) WrongKind("a text");
  return _string;
}
const std::vector<JsonValue>& JsonValue::Items() const {
  if (_kind != Kind::Array) WrongKind("an array");
  return _items;
}
const std::vector<JsonValue::Member>& JsonValue::Members() const {
  if (_kind != Kind::Object) WrongKind("an object");
  return _members;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  // Other kinds have no members, so they give null here and do not throw. The pointer leads into
  // this tree and is valid only while the tree stands unchanged.
  for (const auto& [key, value] : _members) {
    if (key == name) return &value;
  }
  return nullptr;
}
float JsonValue::Number(std::string_view name, float fallback) const {
  const JsonValue* value = Find(name);
  // The fallback is for a missing member only; one of another kind, null included, throws.
  return value ? static_cast<float>(value->AsNumber()) : fallback;
}
std::string JsonValue::Text(std::string_view name, std::string_view fallback) const {
  const JsonValue* value = Find(name);
  return value ? value->AsString() : std::string(fallback);
}
bool JsonValue::Bool(std::string_view name, bool fallback) const {
  const JsonValue* value = Find(name);
  return value ? value->AsBool() : fallback;
}

}  // namespace Engine::Skeletal
