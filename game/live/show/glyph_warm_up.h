#pragma once

#include <string>
#include "game/prelude.h"

namespace Game {

/// Queues the glyphs of `characters` in the text's font, to be made while the live opens and at the latest as its
/// song begins, so that their first use stalls no frame of play. A text that is gone by then is passed over.
void WarmUpGlyphs(const Ref<Text>& text, std::string_view characters);
/// From now on makes queued glyphs a little each frame, as long as `owner` lives, so that no frame of the opening
/// animation is held up.
void MakeQueuedGlyphsOverFrames(const Ref<Object>& owner);
/// Makes every queued glyph at once.
void MakeQueuedGlyphs();

}  // namespace Game
