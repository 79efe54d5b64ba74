#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the championship shows. A key that another feature shows too moves to
/// challenges_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType SetlistPlayRemainingNumber, LeagueAssignmentSong, ConfirmSelectLeague,
    LeagueRemainingCount, ChampionshipRankingBottomText, ChampionshipRankingTerm, ChampionshipTop, ChampionshipTopTerm,
    ChampionshipEntryCondition, LeagueSelect, LeagueLiveCaution, ChampionshipCanNotEntryCondition,
    ChampionshipLeagueRankingTopLabel, ChampionshipSetlistEntryAttensionText, LiveChampionshipRetireConfirm,
    ChampionshipEntryRight;
// clang-format on

}  // namespace Game::GameText
