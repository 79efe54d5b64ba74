/*
 * Rebuilds a text around its matches, awaiting each replacement before asking for the next.
 */
#include "game/app/extensions/replace_async.h"

namespace Game {

Task<std::string> ReplaceAsync(std::string text, Pattern pattern,
                               std::function<Task<std::string>(PatternMatch)> evaluate) {
  std::string result;
  // The offset in the original text up to which everything is already in the result.
  size_t copied = 0;
  for (const PatternMatch& match : pattern.Matches(text)) {
    result += text.substr(copied, match.Offset - copied);
    result += co_await evaluate(match);
    copied = match.Offset + match.Value().size();
  }
  co_return result + text.substr(copied);
}

}  // namespace Game
