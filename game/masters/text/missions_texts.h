#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the missions show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType SupportMemberUnlock, AchievementComplete, DJRoad, TessolarToryumon,
    ChallengeMusicPlaceholder, ParameterLimitUnlock, CharacterParameterLimit, BeginnersMission, Mission, Challenge,
    MissionCount, ChallengeClose, ChallengeCloseStep, MissionComplateTitle, NotHaveStock;
// clang-format on

}  // namespace Game::GameText
