/*
 * Runs the string helpers over a table of inputs with their exact results, then splits a text with
 * mixed line ends.
 */
#include "pumice/extensions/string_extensions.h"

#include <gtest/gtest.h>

namespace Pumice {
namespace {

TEST(StringExtensions, Conversions) {
  // Half of 255 is 127.5, which must round up to 128, or 80 in hexadecimal; 112 takes "th"
  // although it ends in 2.
  const std::pair<std::string, std::string> cases[] = {
      {CamelToSnake("UIView"), "u_i_view"},
      {SnakeToCamel("card_master"), "CardMaster"},
      {SnakeToCamel("a__b_"), "A_b_"},
      {SetColor("x", {1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>"},
      {RemoveRichTextTag("<color=#f00>a<>b</color> 1<2"), "a<>b 1<2"},
      {ToStringWithComma(-1234567), "-1,234,567"},
      {AddOrdinal(22) + AddOrdinal(112) + AddOrdinal(-1), "22nd112th-1th"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // A carriage return and newline count as one break, and a final newline leaves an empty last
  // line.
  EXPECT_EQ(SplitByNewline("a\r\nb\n"), (Array<std::string>{"a", "b", ""}));
}

}  // namespace
}  // namespace Pumice
