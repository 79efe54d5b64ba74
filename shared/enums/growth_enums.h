/*
 * Describes the squares of the growth board and the effects they set off. An effect type says what
 * happens, the target type says whom it applies to, and the operator says whether an amount is a
 * percentage or a fixed step.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(GrowthBlockCategory, int, None = Displayed(0, "なし"), Red = Displayed(1, "赤マス"),
     Green = Displayed(2, "緑マス"), Character = Displayed(3, "キャラマス"), White = Displayed(4, "白マス"),
     Condition = Displayed(5, "?マス"), Reward = Displayed(6, "宝箱マス"), VS = Displayed(7, "VSマス"));

// The display texts tell how the parameters TargetType, TypeValue and TargetValue are read for
// each effect. For BlockChange, TypeValue is the number of squares ahead and TargetValue the id of
// their new category, with character squares left as they are. The numbering has gaps at 5 to 7
// and at 9.
ENUM(GrowthBlockEffectType, int, None = Displayed(0, "効果なし"),
     TrainingBonus = Displayed(1, "編成したTargetTypeを対象とする育成倍率をTypeValue分計算する"),
     HeartExp = Displayed(2, "編成したTargetTypeを対象とするハートをTypeValue分計算する"),
     TechniqueExp = Displayed(3, "編成したTargetTypeを対象とするテクニックをTypeValue分計算する"),
     PhysicalExp = Displayed(4, "編成したTargetTypeを対象とするフィジカルをTypeValue分計算する"),
     AllExp = Displayed(8, "編成したTargetTypeを対象とするハート・テクニック・フィジカルをTypeValue分計算する"),
     LevelChange = Displayed(10, "手札にある育成アクションカードのLvを変化"),
     BlockChange = Displayed(
         11,
         "今止まっているマスから次のTypeValue個分をTargetValueをIDとするマスカテゴリに変える（キャラマスは対象外）"),
     CharacterEffect = Displayed(12, "TargetValueをIDとするキャラ抽選マスタを発動する"),
     TreasureEffect = Displayed(13, "宝箱マスの効果を発動(別途のマスタを参照する)"),
     LiveBattle = Displayed(14, "TargetValueをIDとするVSマスマスタの条件でライブバトルを実施する"),
     OtherEffectSet = Displayed(15, "TargetValueをIDとして他の効果セットを発動する"));

ENUM(GrowthEffectTargetType, int, None = Displayed(0, "指定なし"), Pick = Displayed(1, "指定したID"),
     All = Displayed(2, "全てが対象"), Random = Displayed(3, "ランダム対象"));

ENUM(GrowthEffectTypeOperator, int, None = Displayed(0, "なし"), Rate = Displayed(1, "パーセンテージ計算"),
     Step = Displayed(2, "固定値計算"));

ENUM(GrowthEnemyType, int, Normal = Displayed(0, "通常"), Collabo = Displayed(1, "コラボ"));

}  // namespace Shared
