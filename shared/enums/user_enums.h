/*
 * Holds the values tied to a player's account: mileage rank, login bonuses, profile privacy, push
 * notifications and surveys.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

// The four ranks above Normal have a login bonus two numbers higher in LoginBonusType: Bronze is 1
// and VipBronze 3, Platinum is 4 and VipPlatinum 6.
ENUM(MileageRank, int, Normal = Displayed(0, "ノーマル"), Bronze = Displayed(1, "ブロンズ"),
     Silver = Displayed(2, "シルバー"), Gold = Displayed(3, "ゴールド"), Platinum = Displayed(4, "プラチナ"));

// The event entries must follow the order of EventType without gaps, as ToLoginBonusType adds the
// offset from Bingo to EventBingo: Raid is 4, so 101 + 4 - 1 = 104, EventRaid.
ENUM(LoginBonusType, int, Common = 0, Campaign = 1, VipBronze = 3, VipSilver = 4, VipGold = 5, VipPlatinum = 6,
     EventBingo = 101, EventMedley = 102, EventPoker = 103, EventRaid = 104, EventSlot = 105, EventGrowth = 106,
     EventRave = 107);

/// The parts of a profile that its owner can hide.
ENUM(ProfileAccessType, int, MainUnitPower = Displayed(0, "メインユニット総合力"),
     ClearMusicCount = Displayed(1, "クリア楽曲数"), FullComboMusicCount = Displayed(2, "フルコンボ楽曲数"),
     HighscoreRating = Displayed(3, "ハイスコアレーティング"), PlayerId = Displayed(4, "プレイヤーID"),
     IdSearchAvailable = Displayed(5, "ID検索"), FriendRequestAvailable = Displayed(6, "フレンド申請"),
     DJBoothComment = Displayed(7, "DJブースコメント"), FriendRanking = Displayed(8, "楽曲スコアランキング"));

/// The notifications that can be turned off. `Midnight` stands for all of them at night.
ENUM(PushNotificationType, int, Midnight = Displayed(0, "深夜帯の通知"), Liked = Displayed(1, "「いいね」獲得"),
     GuestBookPost = Displayed(2, "ゲストブック書き込み"), FriendRequest = Displayed(3, "フレンド申請受け取り"),
     MusicPresent = Displayed(4, "楽曲受け取り"), VoltageMax = Displayed(5, "ボルテージ全回復"),
     Retention24h = Displayed(6, "24時間未ログイン"), NavigationCard = Displayed(7, "ナビゲーションカードの通知"));

ENUM(SurveyCategory, int, Character = 1);

ENUM(SurveyQuestionCategory, int, Select = 1);

}  // namespace Shared
