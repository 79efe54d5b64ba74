#pragma once

#include <optional>
#include <string>

#include "game/masters/cards/skill_master.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// What a skill does at one skill level. Rates are percents.
struct SkillParameterValues {
  int RecoveryValue = 0;
  int ComboSupportCount = 0;
  int ScoreUpRate = 0;
  int PerfectScoreUpRate = 0;

  int Get(SkillType type) const;
};

ENUM(SkillChangeResult, int, NotChange, Add, Delete, ChangeValue, None);

/// How one effect differs between two skills.
struct SkillChangedData {
  Game::SkillType SkillType{};
  int OldValue = 0;
  int NewValue = 0;
  SkillChangeResult ChangeStatus = SkillChangeResult::None;
};

/// Recovery, combo support, score up and perfect score up, in that order.
Array<SkillChangedData> GetParameterDifference(const SkillParameterValues& newValues,
                                               const SkillParameterValues& oldValues);

/// A card's skill at its present level, with the texts that describe it. Without a card it is empty.
class SkillParameter {
 public:
  /// `skillId` replaces the card's skill.
  explicit SkillParameter(Ref<Card> card, std::optional<int> skillId = std::nullopt)
      : SkillParameter(card, Array<int>(), skillId) {}
  /// The deck's main members can raise the score-up rate.
  SkillParameter(Ref<Card> card, const Array<int>& mainCardIds, std::optional<int> skillId = std::nullopt);

  const SkillParameterValues& Values() const { return _values; }
  float Seconds() const { return _seconds; }
  /// One line for each effect.
  std::string Description() const;

  /// The effects that the skill has at any level.
  Array<SkillType> GetSkillTypes() const;
  int GetParameterBySkillType(SkillType type) const { return _values.Get(type); }
  /// An effect's value with its unit.
  std::string GetParameterUnitText(SkillType type) const;

 private:
  std::string SecondsText() const;
  std::string GroupBonusText() const;

  Ref<SkillMaster> _master;
  SkillParameterValues _values;
  float _seconds = 0;
};

}  // namespace Game
