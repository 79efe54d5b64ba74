#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the challenges show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Clear, FloorSelect, Attribute, FloorNotAvailableTitle, FloorNotAvailableText,
    TowerRecommendAttention, LiveChampionshipRetireConfirm, QuestRewardTitleFormat, GradeStartButtonText,
    GradeSingleMusicPopupTitle, GradeChallengePopup;
// clang-format on

}  // namespace Game::GameText
