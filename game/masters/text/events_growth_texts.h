#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the growth event shows. A key that another feature shows too moves to
/// events_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType CardParameterOverwriterSelectText, CardParameterOverwriterConfirmText,
    CardParameterOverwriteTitle, CardParameterOverwriteUpdateCondition, CardParameterOverwriteConditionOwned,
    CardParameterOverwriteConditionLevelMax, CardParameterOverwriteConfirm, CardParameterOverwriteDone,
    EventGrowthTitle, EventGrowthMemberEditTitle, EventGrowthMemberSelectTitle, EventGrowthActionCardEditTitle,
    EventGrowthActionCardSelectTitle, EventGrowthActionCardMaxCountSameCharacter, EventGrowthStartConfirmStock,
    EventGrowthStartConfirmVoltage, EventGrowthStartConfirmTitle, EventGrowthResetGameStatusConfirm,
    EventGrowthResetHands, EventGrowthResetHandsLeftCounts, EventGrowthMapVsName, GrowthEnemyRewardTitleFormat,
    EventGrowthChangeSkill, EventGrowthChangeSkillLevel, EventGrowthChangeSkillLevelUp, EventGrowthChangeSkillLevelDown,
    EventGrowthChangeSkillDone, EventGrowthChangeSkillLevelDone, EventGrowthGetReward, EventGrowthGetRewardDone,
    EventGrowthTreasureSelectDone, EventGrowthMapActionCardTotalParameterUp, LiveGrowthRetireConfirm;
// clang-format on

}  // namespace Game::GameText
