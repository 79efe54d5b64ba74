#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the events show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType VoltageConsumingConfirm, CardCheck, EventRankNumber, Ranking, Rewards,
    ChallengeMusicMedleySelect, NotJoinRanking, MySelf, RankingRewards, PleaseWaitForTheNextTime, HowToPlay,
    UnlockWhenEventPointAbove, PokerRoleList, RankingOf, CanChallengeWhen, NoRankingData, Border, Change,
    DailyRankingTopInfo, DailyRankingDate, DailyRankingSelectDateFormat, EventPokerFoldConfirm,
    PokerFoldVoltageNotEnoughConfirm, FoldVoltageRecoveryButton, FoldButton, EventRewardTotalPoint,
    EventRewardTotalPointUnit, EventRewardHighScore, EventRewardHighScoreUnit, HighScoreRewards, RaveShiftRanking,
    RaveChallengerRanking, RaveSplitRanking, EventRaveRewardAudience, EventRaveRewardTotalAudience,
    EventRaveSplitRankingReward, EventRaveShiftRankingReward, EventRaveChallengerRankingReward, SideDawnList,
    SideRootsList, Watch, AddedFuture, LiveGrowthRetireConfirm, DamageRanking, NoRaidHpBonusYet, RaidHpBonus,
    RaidHpBonusDate, RaidSpecialLive;
// clang-format on

}  // namespace Game::GameText
