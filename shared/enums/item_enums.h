#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// Decides which table a reward's id refers to.
ENUM(RewardCategory, int, Stock = 1, Card, ClubItem, Music, Stamp, Honor, Episode, Movie, DuplicateCard, EventPoint,
     LiveSEPack, Cloth, CardParameterOverwriter, BirthdayFlower, DigRankLevel);

ENUM(StockCategory, int, Diamond = 0, Fragment = 1, Exp = 2, SkillExp = 3, LimitBreak = 4, VoltageRecovery = 5,
     Boost = 6, MusicShop = 7, Event = 8, GachaTicket = 9, Random = 10, ParameterLevelUp = 11, CardStack = 12,
     RavePointRecovery = 13, RaveBoost = 14, Other = 99);

ENUM(StaminaCategory, int, Voltage = 1, RavePoint);

ENUM(StampCategory, int, Common = Displayed(0, "通常"), Rare = Displayed(1, "レア"), Collabo = Displayed(2, "コラボ"));

ENUM(HonorType, int, Common = Displayed(0, "通常"), Mission = Displayed(1, "DJ道"),
     DigRank = Displayed(2, "ディグランク"), Event = Displayed(3, "イベント"),
     Character = Displayed(5, "キャラクター"));

ENUM(PurchaseType, int, Consumable = 0, DailyBox = 2);

}  // namespace Shared
