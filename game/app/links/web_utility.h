#pragma once

#include "engine/core/map.h"
#include "engine/core/strings.h"
#include "game/prelude.h"

namespace Game {

/// The pairs after an address's first "?", as written. Throws when a key is repeated.
Map<std::string, std::string> ParseQueryString(std::string_view url);

/// The page of the questionnaire on the game, with the player's id in it; empty when the server names none.
Task<std::string> GetSurveyUrlAsync();

}  // namespace Game
