/*
 * Fills `{{...}}` marks in a text with values from a JSON document. FillPlaceholders walks the
 * text once from left to right, has ValueOf look up each mark, and escapes the value where XML is
 * asked for. It cuts off what it has passed, so a filled-in value is not searched for marks of its
 * own.
 */
#include "content/generator/placeholders.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/generator/recipe.h"

namespace Content {
namespace {

std::string EscapeXml(const std::string& text) {
  std::string escaped;
  for (const char letter : text) {
    const bool isMarkup = letter == '&' || letter == '<' || letter == '>' || letter == '"';
    // Numeric references need no table of names: "&" becomes "&#38;".
    escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
  }
  return escaped;
}

std::string ValueOf(std::string_view placeholder, const nlohmann::json& values) {
  // Without ":D" the whole mark is the path: "Names/0" becomes the JSON pointer "/Names/0". With
  // it, "Id:D5" looks up "/Id", and 42 is written as "00042".
  const std::size_t colon = placeholder.find(":D");
  const nlohmann::json::json_pointer pointer("/" + std::string(placeholder.substr(0, colon)));
  if (!values.contains(pointer)) throw ContentError(fmt::format("nothing gives a value for {{{{{}}}}}", placeholder));
  const nlohmann::json& value = values[pointer];
  if (colon != std::string_view::npos) {
    return fmt::format("{:0{}}", value.get<long>(), std::stoi(std::string(placeholder.substr(colon + 2))));
  }
  // dump() would put quotes around a string, so strings are taken as they are; numbers and the
  // rest are written as JSON.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const nlohmann::json& values, Escape escape) {
  std::string result;
  for (std::size_t start = text.find("{{"); start != std::string_view::npos; start = text.find("{{")) {
    const std::size_t end = text.find("}}", start);
    if (end == std::string_view::npos) throw ContentError("a {{ is not closed");
    const std::string value = ValueOf(text.substr(start + 2, end - start - 2), values);
    result.append(text.substr(0, start)).append(escape == Escape::Xml ? EscapeXml(value) : value);
    text.remove_prefix(end + 2);
  }
  return result.append(text);
}

}  // namespace Content
