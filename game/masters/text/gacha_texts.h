#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the draws show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType GachaRoulettePresent, GachaRouletteAttention, GachaRouletteGet, GachaRouletteTabName,
    GachaFesRouleteButtonDescription, FesGachaNextRouletteBalloon, FesGachaNextSpecialRouletteBalloon, Step,
    GachaCashBackResult, GachaRandomBonusAttention, FesGachaRouletteBonusAttention, GachaRandomBonusDescription,
    ShareGachaResult, ShareGachaResultCashBack, DiamondEmoji, DiamondGet, ItemGet, GachaDetail, Result,
    ConsumeItemsToDrawGacha, ConsumeItemsToDrawFesRouletteGacha, Draw, PickupMemberDuplicateBonus, GachaDescription,
    GachaDrawLimit, GachaDrawLimitEveryday, CommonRange, GachaSelectBonus, AlreadyGot, Free,
    AuditionGachaResultListHeader, ConsumeItemsToSelectAuditionGacha, Decision, AuditionGachaNextDraw,
    AuditionGachaSelect, AuditionGachaLimitCount, AuditinGachaDescriptionPopUpHeader, AuditionGachaNextDrawCount,
    GachaResultGiftedSeaShell, GachaResultWillGiftSeaShell, AuditionGachaLetsDecideResult,
    AuditionGachaLetsRecruitCandidates, AuditionGachaReachMaxDrawLimit, GetStockAmount, GetGachaBonus,
    GachaDrawBonusList, GachaBonusStockGetDetail, EventBoxGacha, BoxGachaScene, BoxGachaShiftNextBoxConfirm,
    BoxGachaJackpotList, BoxGachaSetJackpotConfirm, BoxGachaOwnedStock, BoxGachaRewardList, BoxGachaDraw,
    BoxGachaCurrentStep, BoxGachaLeftCount, BoxGachaAllGet, BoxGachaResult, ConsumeItemsToResetAuditionGacha,
    ResetAuditionGacha;
// clang-format on

}  // namespace Game::GameText
