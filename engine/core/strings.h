#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/array.h"

namespace Engine {

/// The text of a record: a `std::string` that starts *absent*, which reads as empty but travels as nil. Assigning any
/// text, even "", makes it present.
class NullableString : public std::string {
 public:
  NullableString() = default;
  NullableString(std::nullptr_t) {}
  NullableString(const char* text) : std::string(text), _assigned(true) {}
  NullableString(std::string text) : std::string(std::move(text)), _assigned(true) {}
  explicit NullableString(std::string_view text) : std::string(text), _assigned(true) {}

  bool IsAbsent() const { return !_assigned && empty(); }

 private:
  bool _assigned = false;
};

// Searching and cutting. Case means ASCII case; white space includes the ideographic space.

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Empty pieces are kept unless `removeEmpty` is set.
Array<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
Array<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
/// Pads to `width` UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

/// Joins texts or integers.
template <class Items = Array<std::string>>
std::string Join(std::string_view separator, const Items& items) {
  std::string joined;
  bool first = true;
  for (const auto& item : items) {
    if (!std::exchange(first, false)) joined += separator;
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(item)>>) {
      joined += std::to_string(item);
    } else {
      joined += item;
    }
  }
  return joined;
}

// Numbers. Surrounding white space and a leading `+` are accepted; the `Parse` forms throw.

std::optional<int> TryParseInt(std::string_view text);
std::optional<long long> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
long long ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

// Unicode. Malformed input reads as U+FFFD.

/// Decodes the code point at `offset` and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);
/// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, overlong forms or surrogates.
bool IsUtf8(std::string_view text);
/// The length that limits on names and comments count.
int Utf16Length(std::string_view text);
/// The code points that lie wholly within `length` UTF-16 units from `start`.
std::string Utf16Substring(std::string_view text, int start, int length = 0x7FFFFFFF);

// Bytes as text. The decoders throw on malformed input.

Bytes ToBytes(std::string_view text);
/// A view of the same bytes.
std::string_view AsText(const Bytes& bytes);
std::string ToHex(const Bytes& bytes);
/// Spaces between bytes are skipped.
Bytes FromHex(std::string_view text);
std::string ToBase64(const Bytes& bytes);
Bytes FromBase64(std::string_view text);
/// The address-safe alphabet, without padding.
std::string ToBase64Url(const Bytes& bytes);
Bytes FromBase64Url(std::string_view text);
/// Percent-encodes everything but letters, digits and `-._~`.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace Engine

template <>
struct std::hash<Engine::NullableString> : std::hash<std::string> {};
