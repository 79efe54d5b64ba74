/*
 * Gives client and server code shared names for tuning keys, unlock conditions, reset rules,
 * campaigns and chat occasions. Where members carry explicit numbers, a new one can be added
 * anywhere without moving the rest, and the gaps in the tuning keys leave room within their
 * groups. The chat categories are numbered by position instead, so a member put in the middle
 * shifts all that follow. A reset value makes sense only beside its DateSelectCategory: 1 means
 * every day under Daily, Monday under Weekly and the first of the month under Monthly.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// Keys of the integers that the server tunes.
ENUM(CommonValueType, int, LiveSECount = 101, LiveNoteDesignCount = 102, LiveTapEffectCount = 103,
     LiveSliderLineCount = 104, LiveSliderArrowCount = 105, LiveContinueDiamondAmount = 106, LiveBoostMultiplier = 107,
     GameLogicHours = 201, LikeEachTakeCount = 301, DJBoothGuestBookLatestListCount = 302, FriendRequestMaxCount = 303,
     PresentReceivedDayCount = 304, FavoriteStampMaxCount = 305, HonorMaxCount = 306, DJBoothSetlistMaxCount = 307,
     DJBoothGuestBookSetlistCount = 308, DJBoothGuestBookHighScoreListCount = 309, DJBoothSetlistOpenMaxCount = 311, CharacterMaxCountPerUnit = 312,
     DeckEditGaugeMaxValue = 313, AvailableLatestNormalUnitId = 314, HighScoreRatingDivisionCoefficient = 315,
     NicknameMaxLength = 401, CommentMaxLength = 402, CardDeckNameMaxLength = 403, ClubDeckNameMaxLength = 404,
     DJBoothSetlistTitleMaxLength = 405, MusicFavoriteDeckNameMaxLength = 406, DJBoothCommentMaxLength = 407,
     LiveSEPresetNameMaxLength = 408, EpisodeCommentMaxLength = 409, BirthdayFlowerCommentMaxLength = 410,
     EpisodeCommentShareMaxLength = 411, VoltageMaxAllowCount = 501, ConvertedRewardHelpId = 601,
     PrivateRoomCommentMaxLength = 701, RaidEventHpMode = 801, RaidEventSpecialBossHpMode = 802,
     ClubOrderCharaShadow = 901, ClubOrderDJChara = 902, ClubOrderDJBooth = 903, ClubOrderOtherChara = 904,
     ClubOrderFrontChara = 905, MusicTagMaxCount = 1001, MusicTagNameMaxLenght = 1002, MusicTagNeedLevel = 1003,
     MusicRecommendCount = 1004, EventSlotExtendableBonusTimeSeconds = 1100, EventGrowthActionCardMaxMoveCount = 1202,
     EventGrowthMaxHandCount = 1203, EventGrowthExactDeckCount = 1204, EventGrowthExactGrowthMemberCount = 1205,
     EventGrowthActionCardMaxLevel = 1206, EventGrowthActionCardMaxSameCharacter = 1207,
     EventGrowthMaximumRedrawCount = 1208, EventGrowthConsumeVoltageForRedraw = 1209,
     EventGrowthConsumeVoltageForPlayStart = 1210, EpisodeCommentTakeCount = 1301, EpisodeCommentRewriteHours = 1302,
     EpisodeCommentPenaltyHours = 1303, EpisodeCommentRatingLimit = 1304, EpisodeCommentPenaltyCount = 1305,
     EventRaveFlyerBonusRate = 1401, EventRaveFlyerBonusRecoveryMaxCount = 1402,
     GachaTopRandomPickupMemberMaxCount = 1501);

/// What an unlock condition tests.
ENUM(ConditionCategory, int, None = 0, UserLevel = 1, UnitLevel = 2, ClubItem = 3, Story = 4, EventPoint = 5,
     CharacterRank = 6, Unreleased = 99);

/// How something that recurs is reset; it decides what the reset value beside it means.
ENUM(DateSelectCategory, int, None = Displayed(0, "なし"), Daily = Displayed(1, "X日後(1:毎日,2:2日後…)"),
     Weekly = Displayed(2, "毎週X曜日(0:日~6:土)"), Monthly = Displayed(3, "毎月X日(1~31(月末))"));

/// The screens that show a campaign's button.
ENUM(CampaignButtonDisplayLocation, int, Home = Displayed(1, "ホーム"), Club = Displayed(2, "クラブ"),
     Story = Displayed(4, "ストーリー"));
// The locations are single bits, so one value can name several screens: Home and Story together
// are 1 | 4 = 5. A further location needs the next free bit, 8, because 3 already means Home with
// Club.
ENUM_FLAGS(CampaignButtonDisplayLocation);

// Counting starts at 1, which makes RaidUserExp 2 and RaidUnitExp 3 and leaves 0 without a
// category. New members belong at the end, or the later ones change their numbers.
ENUM(CampaignCategory, int, Mileage = 1, RaidUserExp, RaidUnitExp);

/// The occasions on which a menu character speaks.
ENUM(Live2DUIChatCategory, int, MenuCommon, LoginBonus, Mission, BoxGacha, BoxGachaDraw, BoxGachaJackpot, Training,
     BoxGachaReset);

}  // namespace Shared
