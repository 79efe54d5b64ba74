/*
 * Names the modes, ranks, sounds and clear conditions of a live.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(LiveType, int, Single, Medley, SingleBattle);

ENUM(MultiRoomType, int, Free = 1, Beginner, Veteran, Master);

// Runs from worst to best, because LiveCalculator walks it downward from SS and uses the values as
// indexes into tables of six: S is 4, which picks the score multiplier 1.0.
ENUM(ScoreRank, int, D, C, B, A, S, SS);

// Needs the same order and the same end points D and SS as ScoreRank, since one template ranks
// both.
ENUM(ComboRank, int, D, C, B, A, S, SS);

/// Which score a song list shows.
ENUM(ScoreViewType, int, Score, TechnicalScore);

ENUM(LiveSECategory, int, None = Displayed(0, "任意の場所"), Tap1 = Displayed(1, "タップ1"),
     Tap2 = Displayed(2, "タップ2"), SliderFlick = Displayed(3, "フリック"), Scratch = Displayed(4, "スクラッチ"),
     TapEmpty = Displayed(5, "空タップ"), ScratchEmpty = Displayed(6, "空スクラッチ"),
     LongLoop = Displayed(7, "ロングループ"));

ENUM(LiveSEPackCategory, int, SoundEffect = Displayed(1, "効果音"), CharacterVoice = Displayed(2, "キャラクターボイス"),
     Collabo = Displayed(3, "コラボ"));

/// A clear condition. The display name is a format that takes the condition's value.
ENUM(QuestConditionType, int, Hp = Displayed(1, "残りHP{0}以上"), MaxCombo = Displayed(2, "最大コンボ数{0}以上"),
     GreatCount = Displayed(3, "GREAT以下{0}以下"), GoodCount = Displayed(4, "GOOD以下{0}以下"),
     BadCount = Displayed(5, "BAD以下{0}以下"), MissCount = Displayed(6, "MISS{0}以下"),
     Score = Displayed(7, "スコア{0}以上"));

}  // namespace Shared
