#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the characters show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Album, CharacterSelect, CharacterTop, UnlockWhenLimitBreak, BeforeLimitBreak,
    AfterLimitBreak, NormalCard, PremiumCard, AlbumSortFilter, CharacterRankCheck, CharacterRankDetail,
    CharacterRankEffect, ParameterUpgrade, ParameterUpgradeNext, CharacterRankAffectionBorderWarning,
    ParameterUpgradeLimit, LevelUp, ClothChange, CardDefaultCloth, ClothChangeCautionPopup, RisingDigRank,
    DigRankSkillLevelCoefficient;
// clang-format on

}  // namespace Game::GameText
