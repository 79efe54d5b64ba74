#pragma once

#include "game/masters/master.h"
#include "shared/enums/card_enums.h"

namespace Game {

/// The effects that an active skill can have.
ENUM(SkillType, int, ScoreUp = Displayed(0, "スコアUP"), ComboSupport = Displayed(1, "コンボサポート"),
     Recovery = Displayed(2, "テンション回復"), PerfectScoreUp = Displayed(3, "パーフェクト\nスコアUP"));

/// One active skill. Each Min and Max pair holds the values at skill level 1 and at the highest.
struct SkillMaster : MasterBase<int, SkillMaster> {
  int Id = 0;
  int MinRecoveryValue = 0;
  int MaxRecoveryValue = 0;
  int ComboSupportCount = 0;
  int ScoreUpRate = 0;  ///< Percent.
  float MinSeconds = 0.0f;
  float MaxSeconds = 0.0f;
  int PerfectScoreUpRate = 0;  ///< Percent.
  Array<int> GroupBonusCharacterIds;
  Array<int> GroupBonusRates;  ///< The raise for the first, second, ... of those characters in the deck.
  MASTER(SkillMaster, (Id), Id, MinRecoveryValue, MaxRecoveryValue, ComboSupportCount, ScoreUpRate, MinSeconds,
         MaxSeconds, PerfectScoreUpRate, GroupBonusCharacterIds, GroupBonusRates);

  bool ContainsType(SkillType type) const;
  /// The score-up percent with the group bonus that the deck's main cards earn.
  int GetScoreUpRate(const Array<int>& mainCardIds) const;
};

/// One passive skill.
struct PassiveSkillMaster : MasterBase<int, PassiveSkillMaster> {
  int Id = 0;
  PassiveSkillType Type{};
  float MinValue = 0.0f;  ///< Without stacks.
  float MaxValue = 0.0f;  ///< Fully stacked.
  float SubValue = 0.0f;
  int BonusCharacterId = 0;
  MASTER(PassiveSkillMaster, (Id), Id, Type, MinValue, MaxValue, SubValue, BonusCharacterId);
};

/// The description of one kind of passive skill.
struct PassiveSkillDescriptionMaster : MasterBase<PassiveSkillType, PassiveSkillDescriptionMaster> {
  PassiveSkillType Type{};
  NullableString Description;
  MASTER(PassiveSkillDescriptionMaster, (Type), Type, Description);
};

}  // namespace Game
