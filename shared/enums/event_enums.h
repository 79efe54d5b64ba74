/*
 * Holds the vocabulary of events: their types, how their points are aggregated, and the values
 * that single event types such as bingo, poker, slot, raid and rave need. Some of these values are
 * used in arithmetic, as table positions or as bits, so their order and numbers matter beyond this
 * header.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

// The values from Bingo to Rave must stay contiguous and in the order of the event entries of
// LoginBonusType, because ToLoginBonusType converts by offset. None lies outside that range and is
// rejected there.
ENUM(EventType, int, None, Bingo = Displayed(1, "ビンゴ"), Medley = Displayed(2, "メドレー"),
     Poker = Displayed(3, "ポーカー"), Raid = Displayed(4, "レイド"), Slot = Displayed(5, "スロット"),
     Growth = Displayed(6, "グロース"), Rave = Displayed(7, "RAVE"));

// None is 99 here, not 0, so a zero value means MainAddPoint.
ENUM(EventAggregationType, int, MainAddPoint = 0, Highscore = 1, EngineSpecific = 2, DailyAddPoint = 3,
     CommonAddPoint = 4, RaveShiftPoint = 5, None = 99);

ENUM(EventGroupDisplayType, int, StringType, UnitLogoType);

ENUM(EventOverwriteType, int, EventLogo, CharacterImage, EventName);

ENUM(BingoCardType, int, Normal = Displayed(0, "BINGO"), Special = Displayed(1, "スペシャルBINGO"));

ENUM(BingoRewardCategory, int, Bingo = Displayed(0, "BINGO"), Hit = Displayed(1, "NUMBER HIT"),
     Complete = Displayed(2, "COMPLETE"));

/// From the best hand to the worst.
ENUM(PokerHandCategory, int, RoyalStraightFlush, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind,
     TwoPair, OnePair, HighCard);

ENUM(TrumpSuit, int, Club, Diamond, Heart, Spade);

/// The steps that a slot animation is made of.
ENUM(SlotEffectPhase, int, None = Displayed(0, "なし"), SD = Displayed(1, "SD出現"), Reach = Displayed(2, "リーチ"),
     Stamp = Displayed(4, "スタンプ"), UnitLogo = Displayed(8, "ユニットロゴ"),
     FlavorText = Displayed(16, "カードセリフ"), Shutdown = Displayed(32, "シャットダウン"),
     Card = Displayed(64, "カード表示"));
// Each phase is a single bit, so phases combine into one value: SD with Stamp is 1 + 4 = 5. A new
// phase needs the next free power of two, 128.
ENUM_FLAGS(SlotEffectPhase);

ENUM(BossLoopType, int, Loop, FinalLoop);

ENUM(RaidResourceType, int, SoloRaidButton, MultiRaidButton, SpecialRaidButton, LocalPointRaidButton, RaidLiveLog,
     FirstTimeDrop, SecondTimeDrop, OutOfTermSPRaidButton);

ENUM(RaidType, int, SpecialRaid, AllStarRaid);

ENUM(RAVEClubTierType, int, Rookie = 1, Newcomer, Guest, Resident, Challenger, Dominator);

ENUM(RaveMemberTrendGroupCategory, int, Unit = 1, Character, Attribute, Parameter, Rarity, Skill, PassiveSkill,
     StackCount);

/// In what a card matches an event's bonus.
ENUM(SpecificBonusMatchType, int, None, Character = Displayed(1, "キャラ一致"),
     Attribute = Displayed(2, "スタイル一致"), All);

}  // namespace Shared
