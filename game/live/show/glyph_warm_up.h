#pragma once

#include <string>
#include "game/prelude.h"

namespace Game {

/// Has the glyphs of `characters` made now in the text's font, so that their first use does not stall a frame of play.
void WarmUpGlyphs(Text& text, std::string characters);

}  // namespace Game
