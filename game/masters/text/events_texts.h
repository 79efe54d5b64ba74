#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that several events, or the events' shared ranking and rewards, show. An event's own keys are in the
/// header of its folder, events_<name>_texts.h, and a key that another feature shows too moves to
/// defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType VoltageConsumingConfirm, CardCheck, EventRankNumber, Ranking, Rewards,
    NotJoinRanking, MySelf, RankingRewards, PleaseWaitForTheNextTime, HowToPlay,
    RankingOf, NoRankingData, Border, Change,
    DailyRankingTopInfo, DailyRankingDate, DailyRankingSelectDateFormat,
    PokerFoldVoltageNotEnoughConfirm, FoldVoltageRecoveryButton, FoldButton, EventRewardTotalPoint,
    EventRewardTotalPointUnit, EventRewardHighScore, EventRewardHighScoreUnit, HighScoreRewards, RaveShiftRanking,
    RaveChallengerRanking, RaveSplitRanking, EventRaveRewardAudience, EventRaveRewardTotalAudience,
    EventRaveSplitRankingReward, EventRaveShiftRankingReward, EventRaveChallengerRankingReward, SideDawnList,
    SideRootsList, Watch, AddedFuture, DamageRanking, NoRaidHpBonusYet, RaidHpBonus,
    RaidHpBonusDate, RaidSpecialLive;
// clang-format on

}  // namespace Game::GameText
