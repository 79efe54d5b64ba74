/*
 * Converts colours from HSV and to and from HTML notation. ParseHtmlColor reads hex digits after a
 * '#' and otherwise looks the text up by name; ToHtml rounds to bytes first.
 */
#include "engine/math/color.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000},   {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"gray", 0x808080},   {"grey", 0x808080},    {"silver", 0xC0C0C0},
    {"lime", 0x00FF00},   {"navy", 0x000080},   {"maroon", 0x800000}, {"olive", 0x808000},   {"teal", 0x008080},
    {"brown", 0xA52A2A}};

std::optional<Color> ParseName(std::string_view text) {
  // Only the given text is lowered, so the table's names must be in lower case. Taking an unsigned
  // char keeps std::tolower defined for bytes above 127.
  const auto sameLetter = [](unsigned char given, char expected) { return std::tolower(given) == expected; };
  for (const auto& [name, rgb] : NamedColors) {
    if (std::equal(text.begin(), text.end(), name.begin(), name.end(), sameLetter)) return Color::FromRgb(rgb);
  }
  return std::nullopt;
}

}  // namespace

// All three channels follow one curve over the six sectors of the hue, each shifted by its offset.
// At hue 0 and full saturation the sectors are 5, 3 and 1, which clamp to 0, 1 and 1 and leave
// only red.
Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float sector = Repeat(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.starts_with('#')) return ParseName(text);
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() <= 4 ? 1 : 2;
  // Alpha stays 255 when the text has no digits for it.
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t index = 0; index * digits < text.size(); ++index) {
    const char* first = text.data() + index * digits;
    // from_chars stops at the first character that is not a hex digit, so a shorter advance means
    // bad input.
    if (std::from_chars(first, first + digits, channels[index], 16).ptr != first + digits) return std::nullopt;
    // Doubles the digit: F is 15 and becomes 255, 8 becomes 136, which is 0x88.
    if (digits == 1) channels[index] *= 17;
  }
  return Color(Color32{channels[0], channels[1], channels[2], channels[3]});
}

std::string ToHtml(Color color, bool withAlpha) {
  const Color32 bytes = ToColor32(color);
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
  return {text, withAlpha ? 8u : 6u};
}

}  // namespace Engine
