#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(MusicCategory, int, None = Displayed(0, "なし"), Original = Displayed(1, "オリジナル"),
     Cover = Displayed(2, "カバー"), Game = Displayed(3, "ゲーム"), Instrumental = Displayed(4, "インスト"),
     Collabo = Displayed(5, "原曲"));

ENUM(ChartDifficulty, int, None = Displayed(0, "なし"), Easy, Normal, Hard, Expert);

/// The part of a song that is played: all of it, or the cut for its place in a mix.
ENUM(ChartSectionType, int, Full, Begin, Middle, End, DJSimulator);

ENUM(ChartAchieveType, int, Score = 1, Combo, ClearCount);

}  // namespace Shared
