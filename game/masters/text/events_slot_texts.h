#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the slot machine shows. A key that another feature shows too moves to
/// events_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType SlotChanceTimeCount, SlotMultiplier, SlotRewardMultiplier, SlotPlayableAmount,
    SlotResult1, SlotResult2, SlotResult3, SlotRewardList, SlotBonusTimeActive, SlotBonusTimeExtendable,
    SlotBonusNoticeExtend, SlotBonusExtendTitle, SlotBonusCurrentExtendCount, SlotBonusConfirmExtend,
    SlotBonusEventPointRate, SlotBonusEndDate, SlotBonusLimitExceedError, SlotAutoResultTitle, SlotAutoResultPlayCount,
    SlotAutoCantUseError, SlotBonusTime;
// clang-format on

}  // namespace Game::GameText
