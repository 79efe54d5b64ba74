/*
 * Cuts an absolute address into parts on one shrinking view: the scheme comes off the front, then
 * the fragment and the query off the back, then the host, and what is left is the path. The parts
 * stay escaped; only `QueryValue` unescapes.
 */
#include "engine/device/uri.h"

#include <cctype>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

/// Removes and returns what follows the first `separator`.
std::string CutAfter(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) return {};
  return std::string(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

bool IsScheme(std::string_view text) {
  const auto isAllowed = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
  };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

}  // namespace

std::optional<Uri> Uri::TryParse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == text.npos || !IsScheme(text.substr(0, colon))) return std::nullopt;
  if (std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; })) return std::nullopt;

  Uri uri{.Text = std::string(text), .Scheme = ToLower(text.substr(0, colon))};
  text.remove_prefix(colon + 1);
  // The fragment goes first, since it may hold a "?" of its own: "a:b#c?d" has the fragment "c?d"
  // and no query.
  uri.Fragment = CutAfter(text, '#');
  uri.Query = CutAfter(text, '?');
  if (text.starts_with("//")) {
    // With no "/" after the host, `find` gives `npos` and `substr` stops at the end of the text,
    // so the path is empty.
    uri.Host = text.substr(2, text.find('/', 2) - 2);
    text.remove_prefix(2 + uri.Host.size());
  }
  uri.Path = text;
  return uri;
}

Uri Uri::Parse(std::string_view text) {
  if (auto uri = TryParse(text)) return std::move(*uri);
  throw FormatError("The text is not an absolute address.");
}

std::optional<std::string> Uri::QueryValue(std::string_view name) const {
  for (const std::string& parameter : Split(Query, '&')) {
    std::string_view key = parameter;
    const std::string value = CutAfter(key, '=');
    if (key == name) return UnescapeUrl(value);
  }
  return std::nullopt;
}

}  // namespace Engine
