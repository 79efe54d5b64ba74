#include "engine/text/line_breaks.h"

#include <unicode/ubrk.h>

#include <string>

#include "engine/core/errors.h"

namespace Engine {

std::vector<bool> FindLineBreaks(std::span<const RichCharacter> characters) {
  // Characters beyond the basic plane (rare kanji, emoji) break like any kanji. Letting one stand in for them keeps
  // the breaker's positions equal to character indices.
  std::u16string units;
  for (const RichCharacter& character : characters) {
    units += character.Code > 0xFFFF ? u'字' : static_cast<char16_t>(character.Code);
  }

  UErrorCode status = U_ZERO_ERROR;
  static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "ja@lb=strict", nullptr, 0, &status));
  if (breaker.isNull()) throw Error("The line-breaking rules could not be loaded");
  ubrk_setText(breaker.getAlias(), units.data(), static_cast<int32_t>(units.size()), &status);

  std::vector<bool> mayStartLine(characters.size() + 1);
  for (int32_t index = ubrk_next(breaker.getAlias()); index != UBRK_DONE; index = ubrk_next(breaker.getAlias())) {
    mayStartLine[index] = true;
  }
  return mayStartLine;
}

}  // namespace Engine
