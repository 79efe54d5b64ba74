#pragma once

#include "engine/core/enum.h"

namespace Game {

/// The sound effects outside lives and stories. Each value is a cue id in the sheet "OutgameSE".
ENUM(OutgameSE, int, Cancel = 0, NG, OK, Select, LiveStart, HomeEXPAppear, HomeEXPGet, DifficultChange, ToggleOff,
     ToggleOn, MusicSelect = 10, NewRecord = 12, Start, AchievePopup, Scroll, SideWindowScrollIn, SideWindowScrollOut,
     Crowd1, Crowd2, Crowd3 = 20, Crowd4, CutinIn, CutinOut, FullCombo, GreatFullCombo, PerfectFullCombo, RatingChange,
     TabButton, NextButton, PrevButton = 30, CardLevelUp, LimitBreakCardChange, LimitBreakDefault, LimitBreakPremium,
     CardUpgrade, ClubItemRemove, ClubItemAdd, ClubItemUpgrade, Area, LiveResultItemOpen = 40, LiveResultAchieved,
     RankUp, ValueChange, DownloadFinished, Pay, UnlockPopup, GachaCardGet2, GachaCardGet3, GachaCardGet4,
     GachaNew = 50, GachaNextMember, GachaNextMemberUpper = 54, GachaNextMemberWhiteFadeOut = 56, GachaBirthday,
     GachaCountdownUpper = 66, GachaMessageFadein, GachaCharacterName, GachaShutdown, GachaRarity = 70, CountdownAlart,
     NewMemberCardDisplay, NewMemberCutin, NewMemberEventLogo, NewMemberNotice, NewMemberUnitLogo, MultiMatched,
     NewReleaseNotice, NewReleaseSlideIn, BingoOpenBall = 80, BingoBingoLine, BingoReachSquare, BingoReachLine,
     PokerCardOpen, PokerCoinDrop, PokerShowdown1, PokerShowdown2, PokerShowdown3, PokerShowdown4, RaidLiveClear = 90,
     RaidLiveStart, RaidResultPoint, RaidResultAttack, CardOverDrive, CardOverDriveParameterUp, Clear,
     MissionSuccess = 98, Dead = 100, MissionFailed, SlotBigWin, SlotWin, SlotLose, SlotTessoBonusEnd,
     SlotTessoBonusStart, SlotReach, SlotStamp, SlotShutdown, RouletteBonusConfirm1 = 110, RouletteBonusConfirm2,
     RouletteConfirm1, RouletteConfirm2, RouletteSpin, RouletteSpinStart, AnniversaryGacha1, AnniversaryGacha2,
     AnniversaryGachaNoise, ExtraTraining, MusicUnlockLoop = 120, MusicUnlockTap1, MusicUnlockTap2, GrowthStatusBuff,
     GrowthStatusDebuff, GrowthLiveStartCutin, GrowthBlockChange, GrowthDecideCard, GrowthSelectCard, GrowthDealCard,
     GrowthMoveBlock = 130, GrowthCollaboResultWin, GrowthCollaboResultLose, GachaNVcard_noise, GachaNVcard_clock_L,
     GachaNVcard_clock_R, RaveStartIn, RaveStartOut, RaveCharacterIN, RaveCountUpScratch, RaveCrowd2_Short = 140,
     RaveLose, RaveWin, GrowthNormalResultWin, GrowthNormalResultLose, GachaLogoCommon = 200, GachaLogoUnit1,
     GachaLogoUnit2, GachaLogoUnit3, GachaLogoUnit4, GachaLogoUnit5, GachaLogoUnit6, GachaLogoUnit7, GachaLogoUnit8,
     GachaLogoUnit9);

}  // namespace Game
