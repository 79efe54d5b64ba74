#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the raid shows. A key that another feature shows too moves to
/// events_texts.h, or to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType MultiInvestigationLive, SoloInvestigationLive, RaidLiveHistory, RaidBossNoWithFormat,
    RaidBossBonusMessage, RaidBossHpRemaining, RaidBossSelectTitle, CanSpecialRaidBossChallengePopup,
    SpecialRaidGaugeBallonText, CurrentSpecialRaidGaugePoint, CanSpecialRaidChallenge, ToSpecialRaidChallenge,
    CurrentRaidSpecialPoint, CurrentRaidSpecialPointWithoutDenominator, RaidSpecialCurrentPoint,
    RaidSpecialCurrentPointWithoutDenominator, BossTotalDefeatText, BeforeStartSpecialRaid, SpecialRaidBossSelectTitle,
    RaidLocalPointName, RaidLocalPointListHeader, RaidLocalPointAllMinReachBonus, RaidLocalPointGetReward,
    AllRaidLocalPoint, RaidLocalPointRewardCellText, AllRaidLocalPointRewardText, RaidLocalPointBossesCommonName;
// clang-format on

}  // namespace Game::GameText
