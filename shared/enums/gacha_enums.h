/*
 * Sorts gachas by category and by type, and names the effects of roulettes and festival buffs; the
 * numbering starts at 1 except in GachaType.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(GachaCategory, int, Normal = 1, Tutorial, Event, Birthday, StartDash, Revival, Special);

ENUM(GachaType, int, Normal, StepUp, Audition, Guaranteed, FesRoulette);

ENUM(GachaRouletteType, int, PickUpUp = 1, RarityUp, StockPresent);

ENUM(FesGachaBuffEffectType, int, RarityUp = 1, ReplaceTable, StockPresent, AddRoulettePoint,
     ReplaceTableWithUniquePick);

}  // namespace Shared
