#pragma once

#include "engine/core/enum.h"
#include "game/prelude.h"

namespace Game {

/// The features that buttons and links already lead to but that are not there yet. A feature is finished when its
/// name is gone from here, and `git grep Upcoming::Tower` lists every place that waits for it.
ENUM(Upcoming, int, Championship = Displayed(30, "チャンピオンシップ"), DjSimulator = Displayed(4, "DJシミュレーター"),
     DjSimulatorRoom = Displayed(7, "DJシミュレータールーム"), Event = Displayed(8, "イベント"),
     Grade = Displayed(13, "段位"), GrowthEvent = Displayed(14, "育成イベント"),
     MedleyEvent = Displayed(17, "メドレーイベント"), Multi = Displayed(19, "マルチライブ"),
     Quest = Displayed(21, "クエスト"), RaidEvent = Displayed(22, "レイドイベント"),
     RaveEvent = Displayed(23, "レイブイベント"), Slot = Displayed(25, "スロット"), Tower = Displayed(28, "タワー"));

/// Says 準備中です。 in place of the feature's screen.
void NotYetAvailable(Upcoming feature);

}  // namespace Game
