#pragma once

#include "engine/async/task.h"
#include "engine/core/pattern.h"
#include "game/prelude.h"

namespace Game {

/// Replaces each match with what `evaluate` comes up with, one match after the other.
Task<std::string> ReplaceAsync(std::string text, Pattern pattern,
                               std::function<Task<std::string>(PatternMatch)> evaluate);

}  // namespace Game
