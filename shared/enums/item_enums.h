/*
 * Classifies what a player can own, receive or buy: rewards, stock items, stamina, stamps, honors
 * and purchases.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// Decides which table a reward's id refers to.
ENUM(RewardCategory, int, Stock = 1, Card, ClubItem, Music, Stamp, Honor, Episode, Movie, DuplicateCard, EventPoint,
     LiveSEPack, Cloth, CardParameterOverwriter, BirthdayFlower, DigRankLevel);

// Other is 99, apart from the running numbers 0 to 14, so new categories can follow RaveBoost
// without moving it.
ENUM(StockCategory, int, Diamond = Displayed(0, "ダイヤ"), Fragment = Displayed(1, "ピース"),
     Exp = Displayed(2, "練習レコード"), SkillExp = Displayed(3, "スキルレコード"),
     LimitBreak = Displayed(4, "限界突破アイテム"), VoltageRecovery = Displayed(5, "ボルテージ回復アイテム"),
     Boost = Displayed(6, "ブーストアイテム"), MusicShop = Displayed(7, "楽曲メダル"),
     Event = Displayed(8, "イベントアイテム"), GachaTicket = Displayed(9, "ガチャチケット"),
     Random = Displayed(10, "ランダムアイテム"), ParameterLevelUp = Displayed(11, "パラメーター強化アイテム"),
     CardStack = Displayed(12, "スタックアイテム"), RavePointRecovery = Displayed(13, "レイブポイント回復アイテム"),
     RaveBoost = Displayed(14, "レイブブーストアイテム"), Other = Displayed(99, "その他"));

// Starts at 1, so a zero value names no stamina.
ENUM(StaminaCategory, int, Voltage = 1, RavePoint);

ENUM(StampCategory, int, Common = Displayed(0, "通常"), Rare = Displayed(1, "レア"), Collabo = Displayed(2, "コラボ"));

// The value 4 is unassigned: Event is 3 and Character is 5.
ENUM(HonorType, int, Common = Displayed(0, "通常"), Mission = Displayed(1, "DJ道"),
     DigRank = Displayed(2, "ディグランク"), Event = Displayed(3, "イベント"),
     Character = Displayed(5, "キャラクター"));

// The value 1 is unassigned, so the numbers cannot be taken as consecutive.
ENUM(PurchaseType, int, Consumable = 0, DailyBox = 2);

}  // namespace Shared
