#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the live show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType TrainingLiveFinish, LiveRetryConfirm, UnpauseLiveConfirm, SkillCastFrom, SkillCast,
    ToRoomSelect, ToClub, ToMusicSelect, SlashSymbol, ToGradeSelect, Skip, EventGrowthBackToMap, ToRaidBossSelect,
    AgainChallenge;
// clang-format on

}  // namespace Game::GameText
