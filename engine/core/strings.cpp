/*
 * Text is held as UTF-8 bytes, and the helpers here search, cut, parse and re-encode it. Work on
 * whole characters rests on `NextCodePoint`, which decodes one code point and moves the caller's
 * offset, and on `AppendUtf8`, its inverse: trimming, UTF-16 lengths and the UTF conversions are
 * built on them. Case changes, splitting and the hexadecimal, Base64 and URL codecs work on single
 * bytes. No function keeps state between calls.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 sequences, all 0x80 or above, pass
// through untouched.
char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + 32) : letter; }
char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter; }
bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }
int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

bool IsWhiteSpace(char32_t codePoint) {
  return (codePoint >= 9 && codePoint <= 13) || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
         std::u32string_view(U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(codePoint) != std::string::npos;
}

// Gives -1 for anything but a hexadecimal digit of either case, which callers must test before
// shifting.
int HexValue(char digit) {
  const std::size_t value = HexDigits.find(Lower(digit));
  return value == std::string::npos ? -1 : static_cast<int>(value);
}

// `std::from_chars` ignores the locale and must consume the whole trimmed text, so "12x", empty
// text and a value out of range for `Number` all give nothing.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* end = trimmed.data() + trimmed.size();
  // `from_chars` takes a minus but no plus, so a plus is stepped over here. "+-5" keeps its plus
  // and fails; otherwise it would read as -5.
  const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  Number value{};
  const auto result = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Number>
Number ParseNumber(std::string_view text) {
  if (const auto value = TryParseNumber<Number>(text)) return *value;
  throw FormatError("\"" + std::string(text) + "\" is not a number.");
}

// "é" padded to 3 gets two padding characters, though it is two bytes long. The `max` keeps text
// longer than `width` from turning a negative gap into a huge size.
std::string Padding(std::string_view text, int width, char padding) {
  return std::string(static_cast<std::size_t>(std::max(0, width - Utf16Length(text))), padding);
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string::npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, Lower, Lower);
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string TrimStart(std::string_view text) {
  std::size_t start = 0;
  // The condition itself advances `offset` past a code point, and `start` follows only if that was
  // white space. Text that is all white space leaves `start` at the end.
  for (std::size_t offset = 0; offset < text.size() && IsWhiteSpace(NextCodePoint(text, offset));) start = offset;
  return std::string(text.substr(start));
}

// Code points are decoded forwards, so this scans the whole text and remembers where the last one
// that is not white space ended.
std::string TrimEnd(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, offset))) end = offset;
  }
  return std::string(text.substr(0, end));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

// An empty `from` leaves the text as it is, because `Split` then returns it in one piece.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(to, Split(text, from));
}

// "a,,b" gives "a", "" and "b", and a separator at the end gives a last empty piece. Empty text
// gives one empty piece, or none with `removeEmpty`.
Array<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
  auto pieces = Array<std::string>::Empty();
  while (true) {
    // Searching for an empty separator would match at once and remove nothing, so the loop would
    // never end.
    const std::size_t end = separator.empty() ? std::string::npos : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!removeEmpty || !piece.empty()) pieces.Add(std::string(piece));
    if (end == std::string::npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

Array<std::string> Split(std::string_view text, char separator, bool removeEmpty) {
  return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::string PadLeft(std::string_view text, int width, char padding) {
  return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
  return std::string(text) + Padding(text, width, padding);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<long long> TryParseLong(std::string_view text) { return TryParseNumber<long long>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }
int ParseInt(std::string_view text) { return ParseNumber<int>(text); }
long long ParseLong(std::string_view text) { return ParseNumber<long long>(text); }
float ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

// `offset` must be inside the text, or `at` throws. It moves by at least one byte even on
// malformed input, so loops over a text end.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  if (lead < 0x80) return lead;
  // These are continuation bytes without a lead, leads that could only start overlong forms, and
  // leads beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return Replacement;
  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the payload bits of the lead: five, four or three for one, two or three trailing bytes.
  // For C3 A9 that is 3, and 3 << 6 | 0x29 gives U+00E9.
  char32_t codePoint = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks the sequence is not consumed, since it may begin the next character.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return Replacement;
    codePoint = codePoint << 6 | (text[offset++] & 0x3F);
  }
  // The least value that needs each number of trailing bytes; anything smaller is an overlong
  // form.
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  return codePoint < Smallest[trailing] || codePoint > 0x10FFFF || IsSurrogate(codePoint) ? Replacement : codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) codePoint = Replacement;
  constexpr unsigned Leads[] = {0, 0xC0, 0xE0, 0xF0};
  const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  // U+20AC has two trailing bytes: 0xE0 | 2 gives E2, and the next two groups of six bits give 82
  // and AC.
  text += static_cast<char>(Leads[trailing] | codePoint >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
  return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : ToCodePoints(text)) {
    if (codePoint > 0xFFFF) {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D. The low half needs no
      // subtraction, as 0x10000 has no bits in the lower ten: it gives DE00.
      units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    } else {
      units += static_cast<char16_t>(codePoint);
    }
  }
  return units;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t codePoint = units[i];
    // Only a high surrogate directly followed by a low one forms a pair, and `++i` then consumes
    // the second. A lone surrogate goes on to `AppendUtf8`, which writes U+FFFD.
    if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
      codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
    }
    AppendUtf8(text, codePoint);
  }
  return text;
}

// Each malformed piece reads as U+FFFD, whose own encoding is well-formed, so only well-formed text survives the trip.
bool IsUtf8(std::string_view text) { return ToUtf8(ToCodePoints(text)) == text; }

int Utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size();) length += Utf16Units(NextCodePoint(text, offset));
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  std::string result;
  int position = 0;
  for (const char32_t codePoint : ToCodePoints(text)) {
    const int next = position + Utf16Units(codePoint);
    // A surrogate pair cut by either edge is left out whole. Comparing `next - start` avoids
    // `start + length`, which would overflow with the default length.
    if (position >= start && next - start <= length) AppendUtf8(result, codePoint);
    position = next;
  }
  return result;
}

Bytes ToBytes(std::string_view text) {
  Bytes bytes = Bytes::OfSize(static_cast<int>(text.size()));
  std::ranges::copy(text, bytes.Data());
  return bytes;
}

// Nothing is copied, so the view must not outlive `bytes`.
std::string_view AsText(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.Data()), bytes.size()}; }

std::string ToHex(const Bytes& bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += {HexDigits[byte >> 4], HexDigits[byte & 15]};
  return text;
}

Bytes FromHex(std::string_view text) {
  const std::string digits = Replace(text, " ", "");
  Bytes bytes = Bytes::Empty();
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexValue(digits[i]);
    // With an odd number of digits this reads the string's terminating null, which is no digit, so
    // the text is refused.
    const int low = HexValue(digits[i + 1]);
    if (high < 0 || low < 0) throw FormatError("The text is not hexadecimal.");
    bytes.Add(static_cast<unsigned char>(high << 4 | low));
  }
  return bytes;
}

std::string ToBase64(const Bytes& bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // At most four bits wait from earlier bytes, so older bits that are shifted out of `bits` no
    // longer matter.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += Base64Alphabet[bits >> (bitCount - 6) & 63];
  }
  // Fills the last letter with zero bits. The single byte 0x4D gives "T", leaves the bits 01,
  // which become 16, "Q", and ends as "TQ==".
  if (bitCount > 0) text += Base64Alphabet[bits << (6 - bitCount) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

Bytes FromBase64(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
  if (letters.size() % 4 != 0) throw FormatError("The text is not Base64.");
  // Padding is at most two signs; a third stays and fails the alphabet lookup below.
  for (int i = 0; i < 2 && letters.ends_with('='); ++i) letters.pop_back();
  Bytes bytes = Bytes::Empty();
  unsigned bits = 0;
  int bitCount = 0;
  for (const char letter : letters) {
    const std::size_t value = Base64Alphabet.find(letter);
    if (value == std::string::npos) throw FormatError("The text is not Base64.");
    bits = bits << 6 | static_cast<unsigned>(value);
    bitCount += 6;
    // Takes the upper eight bits and keeps the rest waiting. "TQ" holds twelve bits: 1232 >> 4 is
    // 0x4D, and the last four are dropped.
    if (bitCount >= 8) bytes.Add(static_cast<unsigned char>(bits >> (bitCount -= 8)));
  }
  return bytes;
}

std::string ToBase64Url(const Bytes& bytes) {
  return Replace(Replace(Replace(ToBase64(bytes), "+", "-"), "/", "_"), "=", "");
}

Bytes FromBase64Url(std::string_view text) {
  // The replacements swap one byte for one, so the padding can be counted from the original text.
  // Text already padded to a multiple of four gets no more.
  return FromBase64(Replace(Replace(text, "-", "+"), "_", "/").append((4 - text.size() % 4) % 4, '='));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    // The first 62 letters of the Base64 alphabet are exactly the ASCII letters and digits.
    if (Contains(Base64Alphabet.substr(0, 62), {&letter, 1}) || Contains("-._~", {&letter, 1})) {
      escaped += letter;
    } else {
      // Masking with 15 keeps the index in range even where `char` is signed and the byte is 0x80
      // or above.
      escaped += {'%', Upper(HexDigits[letter >> 4 & 15]), Upper(HexDigits[letter & 15])};
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hexadecimal digits after it stays as it is, so "100%" survives. A
    // plus is not turned into a space.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexValue(text[i + 1]) << 4 | HexValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace Engine
