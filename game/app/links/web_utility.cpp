#include "game/app/links/web_utility.h"

namespace Game {

Map<std::string, std::string> ParseQueryString(std::string_view url) {
  Map<std::string, std::string> query;
  const size_t start = url.find('?');
  if (start == url.npos) return query;
  for (const std::string& piece : Split(url.substr(start + 1), '&')) {
    const auto parts = Split(piece, '=');
    query.Add(parts.FirstOrDefault(), parts.ElementAtOrDefault(1));
  }
  return query;
}

}  // namespace Game
