#pragma once

#include <span>
#include <vector>

#include "engine/text/rich_text.h"

namespace Engine {

/// For each character, whether a line may start with it. Follows the strict Japanese rules: closing punctuation, small
/// kana and the long-vowel mark never start a line, opening brackets never end one, and Latin words stay whole.
std::vector<bool> FindLineBreaks(std::span<const RichCharacter> characters);

}  // namespace Engine
