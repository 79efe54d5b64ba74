/*
 * Converts identifier case, handles rich text, and splits or decorates text, without keeping any
 * state between calls.
 */
#include "pumice/extensions/string_extensions.h"

#include "engine/core/strings.h"
#include "engine/text/rich_text.h"

namespace Pumice {

std::string CamelToSnake(std::string_view text) {
  std::string snake;
  for (const char letter : text) {
    // Every capital starts a word, so "HPBar" gives "h_p_bar". The empty check keeps a leading
    // capital from getting an underscore.
    if (letter >= 'A' && letter <= 'Z' && !snake.empty()) snake += '_';
    snake += letter;
  }
  return ToLower(snake);
}

std::string SnakeToCamel(std::string_view text) {
  std::string camel = ToUpper(text.substr(0, 1));
  for (size_t index = 1; index < text.size(); ++index) {
    // The underscore is dropped and the letter after it raised. One at the very end has nothing to
    // raise and is kept.
    if (text[index] == '_' && index + 1 < text.size()) {
      camel += ToUpper(text.substr(++index, 1));
    } else {
      camel += text[index];
    }
  }
  return camel;
}

std::string SetColor(std::string_view text, Color color) {
  const Color32 bytes = ToColor32(color);
  return Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>{4}</color>", bytes.r, bytes.g, bytes.b, bytes.a, text);
}

std::string RemoveRichTextTag(std::string_view text) {
  std::string bare;
  for (size_t index = 0; index < text.size(); ++index) {
    const size_t end = text[index] == '<' ? text.find('>', index) : text.npos;
    // Only brackets with something between them count as a tag, so "<>" and a "<" that is never
    // closed stay in the text.
    if (end != text.npos && end > index + 1) {
      index = end;
    } else {
      bare += text[index];
    }
  }
  return bare;
}

std::string UnableRichText(std::string_view text) { return RichText::Escape(text); }

std::string ToNonBreakingSpace(std::string_view text) { return Replace(text, " ", "\u00A0"); }

// Without the replacement, lines ended by CR LF would keep the CR.
Array<std::string> SplitByNewline(std::string_view text) { return Split(Replace(text, "\r\n", "\n"), '\n'); }

std::string GetOrdinal(int number) {
  // The second test catches the teens: 111 ends in 1 but leaves 11, so it takes "th", while 21
  // takes "st".
  if (number % 10 == 1 && number % 100 != 11) return "st";
  if (number % 10 == 2 && number % 100 != 12) return "nd";
  if (number % 10 == 3 && number % 100 != 13) return "rd";
  return "th";
}

std::string AddOrdinal(int number) { return std::to_string(number) + GetOrdinal(number); }

}  // namespace Pumice
