#pragma once

#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/core/format.h"
#include "engine/math/color.h"
#include "pumice/prelude.h"

namespace Pumice {

/// "CardMaster" gives "card_master", and back.
std::string CamelToSnake(std::string_view text);
std::string SnakeToCamel(std::string_view text);

/// Wraps the text in a colour tag.
std::string SetColor(std::string_view text, Color color);
std::string RemoveRichTextTag(std::string_view text);
/// Makes the text show literally inside rich text, whatever tags it holds.
std::string UnableRichText(std::string_view text);
/// Keeps the text from wrapping at its spaces.
std::string ToNonBreakingSpace(std::string_view text);
/// At LF and CR LF. Empty lines stay.
Array<std::string> SplitByNewline(std::string_view text);

/// 1234567 gives "1,234,567".
template <class T>
std::string ToStringWithComma(const T& value) {
  return Format("{0:#,##0}", value);
}

/// The English suffix: "st", "nd", "rd" or "th".
std::string GetOrdinal(int number);
std::string AddOrdinal(int number);

}  // namespace Pumice
