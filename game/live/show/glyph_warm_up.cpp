#include "game/live/show/glyph_warm_up.h"

#include "engine/core/set.h"
#include "engine/text/text.h"
#include "game/live/before_play.h"

namespace Game {

void WarmUpGlyphs(const Ref<Text>& text, std::string_view characters) {
  Set<char32_t> queued;
  // One letter apiece, so that the work can stop between any two.
  for (const char32_t letter : ToCodePoints(characters)) {
    if (!queued.Add(letter)) continue;
    DoBeforePlay([label = Weak<Text>(text), letter = ToUtf8(std::u32string(1, letter))] {
      const auto text = label.Lock();
      if (!IsAlive(text)) return;
      std::string shown = text->GetText();
      text->SetText(letter);
      text->CurrentMesh();
      text->SetText(std::move(shown));
    });
  }
}

}  // namespace Game
