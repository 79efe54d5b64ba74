#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the cards show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType CardStack, CardStackMemberSelect, CardStackInfo, CardStackCommonStockConfirm,
    DeckRecommend, LimitBreakResult, SupportMemberLocked, Unit, CannotRemoveMainUnitMember, UnlockWhenPlayerRankAbove,
    MaxUpgraded, ResetConfirm, UnlockWhenAffectionAbove, LimitBreak, EventSpecificEffect, BasicInformation, Affection,
    Training, NoUseOf, SkillUp, TrainingMemberSelect, SkillUpMemberSelect, LimitBreakMemberSelect, MemberList,
    ParameterUp, PleaseChooseUsingItems, NoEventSpecificEffectRich, AffectionRewardCondition, DeckRecommendEventBonus,
    DeckRecommendRecordingBonus, UnavailableCommonStock, RaidBoss, RaidBossChange, RaidSpecialBoss;
// clang-format on

}  // namespace Game::GameText
