#pragma once

#include "engine/core/format.h"
#include "engine/math/color.h"
#include "game/prelude.h"

namespace Game {

constexpr float ToValueMB(int64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }
/// "1.50MB".
inline std::string ToMB(int64_t bytes) { return Format("{0:0.00}MB", ToValueMB(bytes)); }
/// "1,234,567".
inline std::string ToCommaString(int64_t number) { return ToString(number, "#,0"); }

/// An HTML colour, or `fallback` for any other text.
inline Color ParseOrDefault(std::string_view text, Color fallback = {0, 0, 0, 0}) {
  return ParseHtmlColor(text).value_or(fallback);
}

}  // namespace Game
