#pragma once

#include <string>
#include "game/prelude.h"

namespace Game {

/// Has the glyphs of `characters` made in the text's font before play (`DoBeforePlay`), so that their first use stalls
/// no frame of it. A text that is gone by then is passed over.
void WarmUpGlyphs(const Ref<Text>& text, std::string_view characters);

}  // namespace Game
