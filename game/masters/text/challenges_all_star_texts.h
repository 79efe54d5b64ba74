#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the all-star live shows. A key that another feature shows too moves to
/// challenges_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType TowerRecommendAttention, QuestRewardTitleFormat;
// clang-format on

}  // namespace Game::GameText
