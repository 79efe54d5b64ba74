#include "game/live/show/glyph_warm_up.h"

#include "engine/text/text.h"

namespace Game {

void WarmUpGlyphs(Text& text, std::string characters) {
  std::string shown = text.GetText();
  text.SetText(std::move(characters));
  text.CurrentMesh();
  text.SetText(std::move(shown));
}

}  // namespace Game
