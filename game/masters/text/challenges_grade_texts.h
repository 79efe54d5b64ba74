#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the graded runs shows. A key that another feature shows too moves to
/// challenges_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType GradeStartButtonText, GradeSingleMusicPopupTitle, GradeChallengePopup,
    ShareGradeResult;
// clang-format on

}  // namespace Game::GameText
