/*
 * Turns the text of templates into typed values. Vectors, rectangles and insets go through
 * `SplitWords`, `Numbers` and usually `Components`, which settles how many numbers are acceptable.
 * Text that does not fit ends in `Reject`, whose `FormatError` quotes it and says what was
 * expected.
 */
#include "engine/scene/values.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw FormatError("\"" + std::string(text) + "\" is not " + std::string(expected));
}

template <class T>
T Expect(std::optional<T> value, std::string_view text, std::string_view expected) {
  if (!value) Reject(text, expected);
  return *value;
}

Array<float> Numbers(std::string_view text) {
  return SplitWords(text).Select([](const std::string& word) { return Expect(TryParseFloat(word), word, "a number"); });
}

Array<float> Components(std::string_view text, int count) {
  const auto numbers = Numbers(text);
  // With a count of 4, "8" becomes 8, 8, 8, 8. Otherwise the count must match exactly, so empty
  // text is rejected too.
  if (numbers.Count() == 1) return Array<float>::Repeat(numbers[0], count);
  if (numbers.Count() != count) Reject(text, std::to_string(count) + " numbers");
  return numbers;
}

}  // namespace

Array<std::string> SplitWords(std::string_view text) {
  constexpr std::string_view Separators = " ,\t\r\n";
  Array<std::string> words;
  // A run of separators counts as one, so "1, 2" gives two words and none is ever empty. At the
  // last word `end` is `npos`; `substr` then stops at the end of the text and the next search ends
  // the loop.
  for (size_t start = text.find_first_not_of(Separators); start != text.npos;) {
    const size_t end = text.find_first_of(Separators, start);
    words.Add(std::string(text.substr(start, end - start)));
    start = text.find_first_not_of(Separators, end);
  }
  return words;
}

void ParseField(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Reject(text, "true or false");
  value = text == "true";
}

void ParseField(std::string_view text, int& value) { value = Expect(TryParseInt(text), text, "an integer"); }
void ParseField(std::string_view text, std::int64_t& value) { value = Expect(TryParseLong(text), text, "an integer"); }
void ParseField(std::string_view text, float& value) { value = Expect(TryParseFloat(text), text, "a number"); }
void ParseField(std::string_view text, double& value) { value = Expect(TryParseDouble(text), text, "a number"); }
// Turns a backslash followed by an n, two characters in the template, into one line break.
void ParseField(std::string_view text, std::string& value) { value = Replace(text, "\\n", "\n"); }

void ParseField(std::string_view text, Vector2& value) {
  const auto numbers = Components(text, 2);
  value = {numbers[0], numbers[1]};
}

void ParseField(std::string_view text, Vector2Int& value) {
  const auto numbers = Components(text, 2);
  // The numbers are read as floats and lose their fraction: "2.7 -2.7" gives 2 and -2.
  value = {static_cast<int>(numbers[0]), static_cast<int>(numbers[1])};
}

void ParseField(std::string_view text, Vector3& value) {
  auto numbers = Numbers(text);
  if (numbers.Count() == 2) {
    // Borrows the current z, so `value` must be initialised before the call.
    numbers.Add(value.z);
  } else {
    numbers = Components(text, 3);
  }
  value = {numbers[0], numbers[1], numbers[2]};
}

void ParseField(std::string_view text, Vector4& value) {
  const auto numbers = Components(text, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(std::string_view text, Rect& value) {
  const auto numbers = Components(text, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(std::string_view text, Insets& value) {
  auto numbers = Numbers(text);
  // Doubling "8 24" gives 8, 24, 8, 24, which is top, right, bottom, left. Three numbers are
  // rejected, unlike in CSS.
  numbers = numbers.Count() == 2 ? numbers.Concat(numbers) : Components(text, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(std::string_view text, Color& value) {
  const size_t slash = text.find('/');
  value = Expect(ParseHtmlColor(text.substr(0, slash)), text, "a colour");
  // The opacity multiplies whatever alpha the colour already has: an alpha of 0.5 followed by
  // "/0.4" ends as 0.2.
  if (slash != text.npos) value.a *= Expect(TryParseFloat(text.substr(slash + 1)), text, "a colour");
}

long long Detail::ParseEnumerator(std::string_view text, const EnumInfo& info) {
  if (const auto value = info.Parse(text, true)) return *value;
  // Tries again without hyphens, so that "top-left" is compared as "topleft" with TopLeft.
  if (const auto value = info.Parse(Replace(text, "-", ""), true)) return *value;
  Reject(text, "one of " + Join(", ", info.Members().Select([](const auto& member) { return member.Identifier; })));
}

}  // namespace Engine
