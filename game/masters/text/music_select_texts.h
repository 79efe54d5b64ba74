#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the song select show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Unregistered, EditCondition, TagEditDailyLimitError, TrainingLiveConfirm,
    RatingAssignedMusicDescription, MixTest, MixTestDescription, ModeSetting, ConsumingSetting, AutoMix,
    FavoriteMusicSetting, ExpertLocked, InputSucceed, MVLocked, LiveSelect, ExpertLockedMusicHardSelected,
    CannotAutoMixDueToFilterSettings, MusicOrderNotChangedByAutoMix, CannotSwitchDueToFilterSettings, MVNotUnlocked,
    LessionNotConsumeVoltage, MVDownloadConfirm, LessionLearnTechniqueConfirm, LiveStart, SetConsumingCountToUpRewards,
    RewardsMultiplied, PleaseChooseMusicAndDifficulty, RewardsX, XTimes, EventStockNum, Medley, ScoreRankingInFriend,
    TechnicalScoreRankingInFriend, TagConfirmation, ToursIsManualAttensionText, RecordingLive, ToRecordingMusicSelect,
    RatingClosed;
// clang-format on

}  // namespace Game::GameText
