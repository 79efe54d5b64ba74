#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the medley event shows. A key that another feature shows too moves to
/// events_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType ChallengeMusicMedleyChange, ChallengeMusicMedleySelect, UnlockWhenEventPointAbove,
    CanChallengeWhen;
// clang-format on

}  // namespace Game::GameText
