#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// Which of a card's illustrations is shown.
ENUM(CardIllustType, int, Normal, LimitBreak, MaxLimitBreak);

/// What a card can be sorted by or asked for.
ENUM(CardParameterType, int, AcquisitionDate = Displayed(0, "入手順"), Rarity = Displayed(1, "レアリティ"),
     CardLevel = Displayed(2, "レベル"), Affection = Displayed(3, "親密度"), TotalValue = Displayed(4, "総合力"),
     Param0 = Displayed(5, "ハート"), Param1 = Displayed(6, "テクニック"), Param2 = Displayed(7, "フィジカル"),
     SkillLevel = Displayed(8, "スキルレベル"), SkillName = Displayed(9, "スキル名"),
     CharacterId = Displayed(10, "キャラクター"), StackCount = Displayed(11, "特訓回数"));

/// Types from `SupportableScoreUp` on also work from a support slot.
ENUM(PassiveSkillType, int, None = Displayed(0, "なし"), FeverBonus = Displayed(1, "TESSOボーナス"),
     FeverSupport = Displayed(2, "TESSOサポート"), ScoreUpWithDamage = Displayed(3, "ライフブースト"),
     AutoScoreUp = Displayed(4, "AUTOサポート"), ManualScoreUp = Displayed(5, "マニュアルサポート"),
     SupportableScoreUp = Displayed(11, "スコアアップ(サポート可)"),
     SupportableSkillLonger = Displayed(12, "スキル延長(サポート可)"));

ENUM(NavigationCardVoiceCategory, int, Talk, Time, Weekday, Idle);

}  // namespace Shared
