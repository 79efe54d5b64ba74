#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that several challenges show. A challenge's own keys are in the header of its folder,
/// challenges_<name>_texts.h, and a key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Clear, Attribute;
// clang-format on

}  // namespace Game::GameText
