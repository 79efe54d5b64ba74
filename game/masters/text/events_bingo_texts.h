#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the bingo shows. A key that another feature shows too moves to
/// events_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType BingoCardSwitchConfirm, CurrentBingoCardCompleted, MoveToNextBingoCardConfirm,
    BingoCardNo, BingoLineCount, BingoCardLoopNo, BingoLineReach, BingoBonusCard, BingoBonusCardRemainingX,
    BingoCompleteRewardNotice, AutoNextBingoCardInfo, BingoCardPanelTitle;
// clang-format on

}  // namespace Game::GameText
