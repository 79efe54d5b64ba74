#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(MissionCategory, int, Achievement = Displayed(0, "アチーブメント"), Tutorial = Displayed(1, "チュートリアル"),
     Chart = Displayed(2, "段級位認定"), TimeLimited = Displayed(3, "スペシャル"), Daily = Displayed(4, "デイリー"),
     Weekly = Displayed(5, "ウィークリー"), Event = Displayed(6, "イベント"));

/// `JustComplete` is achieved with the reward still waiting.
ENUM(AchieveState, int, None, JustComplete, Completed);

/// Which notice announces a cleared mission.
ENUM(AchievementNotifyType, int, Default = Displayed(0, "通常"), PokerHand = Displayed(1, "ポーカーの役成立"),
     BingoCard = Displayed(2, "ビンゴカード"), Slot = Displayed(3, "スロット"));

}  // namespace Shared
