/*
 * Declares text keys as extern constants, so including the header creates no objects. A name added
 * here also needs one definition in the same namespace, or code that uses it fails to link.
 */
#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the live results show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType ShareLiveResult, LiveResultMemberScoreMedley,
    LiveResultMemberScore, Survey, MedleyClearCountReward, MedleyClearCountRewardHeader, CongratulateFullCombo,
    ReviewRequest, SurveyRequest, WriteReview, VoltageRecoveryDescription, EpisodeUnlockProgress, XTimesWithExclamation,
    EventStockUseNum, EpisodeUnlockDateTime, HasNoEventEpisode, ManualModeRecommendText, RatingReward,
    AffectionReachRewards, LiveFinishRefused, LiveFinishRefusedSpent, LiveFinishRefusedVoltage,
    LiveFinishRefusedVoltageSpent;
// Splitting the keys over several statements changes nothing for their users: each name is its own
// constant, and must keep the const type of its definition.
extern const DefinedGameTextType KeptFinishGoesAgain, KeptFinishUnsentBeforeStart, GiveUpKeptFinish, KeptLiveCounted,
    KeptLiveCountedTitle, KeptLiveBroughtGain, KeptLiveBroughtPlayerExp, KeptLiveBroughtRank, KeptLiveBroughtRanks,
    KeptLiveBroughtRanksVoltage, KeptLiveCountedNoteLost, KeptFinishGivenUp, KeptFinishGivenUpSpent,
    KeptFinishFailingAlike, KeptFinishFailingAlikeSpent;
extern const DefinedGameTextType KeptFinishFailedGoesAgain, KeptFinishUnsaved, KeptFinishGiveUpUnsaved,
    KeptFinishRemadeUnsavedGoesAgain, KeptFinishRemadeUnsavedBeforeStart;
// clang-format on

}  // namespace Game::GameText
