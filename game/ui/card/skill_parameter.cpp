/*
 * Works out what a card's skill does at its present level and puts it into words. The constructor
 * finds the skill, interpolates the recovery and the seconds by level, and stores the results; the
 * text methods only read them. `GetParameterDifference` compares two such sets of values, effect
 * by effect, for a view of how a skill changes. A value of 0 stands for an effect that is not
 * there.
 */
#include "game/ui/card/skill_parameter.h"

#include <cstdio>

#include "engine/core/numbers.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

// From 0 to 0 is `None`, 5 to 5 `NotChange`, 0 to 5 `Add`, 5 to 0 `Delete` and 5 to 8
// `ChangeValue`. The test for equality comes first, so the later ones can take it that the values
// differ.
SkillChangeResult ChangeOf(int oldValue, int newValue) {
  if (oldValue == newValue) return oldValue > 0 ? SkillChangeResult::NotChange : SkillChangeResult::None;
  if (oldValue == 0 && newValue > 0) return SkillChangeResult::Add;
  if (oldValue > 0 && newValue == 0) return SkillChangeResult::Delete;
  return SkillChangeResult::ChangeValue;
}

/// From 0 at level 1 to 1 at the rarity's highest skill level.
float LevelFraction(const Card& card) {
  const int highest = card.Master()->MaxSkillExpMaster()->Level;
  // With a single level the division below would be by zero. With a highest level of 5, level 3
  // gives 2 / 4 = 0.5.
  if (highest <= 1) return 0;
  return std::clamp(static_cast<float>(card.SkillLevel->Value - 1) / (highest - 1), 0.0f, 1.0f);
}

}  // namespace

int SkillParameterValues::Get(SkillType type) const {
  switch (type) {
    case SkillType::ScoreUp: return ScoreUpRate;
    case SkillType::ComboSupport: return ComboSupportCount;
    case SkillType::Recovery: return RecoveryValue;
    case SkillType::PerfectScoreUp: return PerfectScoreUpRate;
  }
  return 0;
}

Array<SkillChangedData> GetParameterDifference(const SkillParameterValues& newValues,
                                               const SkillParameterValues& oldValues) {
  const Array<SkillType> types = {SkillType::Recovery, SkillType::ComboSupport, SkillType::ScoreUp,
                                  SkillType::PerfectScoreUp};
  return types.Select([&](SkillType type) {
    const int oldValue = oldValues.Get(type);
    const int newValue = newValues.Get(type);
    return SkillChangedData{type, oldValue, newValue, ChangeOf(oldValue, newValue)};
  });
}

SkillParameter::SkillParameter(Ref<Card> card, const Array<int>& mainCardIds, std::optional<int> skillId) {
  // Leaves the skill null and all values 0. `Description` then adds no line and so never reaches
  // the skill, and `GetSkillTypes` tests for it.
  if (!card) return;
  _master = skillId ? SkillMaster::Get(*skillId) : card->Master()->GetSkillParameter(false);
  const float fraction = LevelFraction(*card);
  const float recovery = fraction * (_master->MaxRecoveryValue - _master->MinRecoveryValue) + _master->MinRecoveryValue;
  // The fraction is cut off, not rounded: halfway between 10 and 25 is 17.5, which counts as 17.
  _values = {.RecoveryValue = TruncateToInt(recovery),
             .ComboSupportCount = _master->ComboSupportCount,
             .ScoreUpRate = _master->GetScoreUpRate(mainCardIds),
             .PerfectScoreUpRate = _master->PerfectScoreUpRate};
  _seconds = _master->MinSeconds + fraction * (_master->MaxSeconds - _master->MinSeconds);
}

std::string SkillParameter::Description() const {
  Array<std::string> lines;
  if (_values.RecoveryValue > 0)
    lines.Add(GameText::RecoverTensionDescription.Format(_values.RecoveryValue));
  if (_values.ComboSupportCount > 0) {
    lines.Add(GameText::ComboSupportCountDescription.Format(_values.ComboSupportCount));
  }
  if (_values.ScoreUpRate > 0) {
    lines.Add(GameText::ScoreUpDescription.Format(_values.ScoreUpRate, SecondsText()));
    // The bonus line belongs to the score-up effect, so a skill without that effect never shows
    // it.
    if (_master->GroupBonusCharacterIds.Any()) lines.Add(GroupBonusText());
  }
  if (_values.PerfectScoreUpRate > 0) {
    lines.Add(GameText::PerfectScoreUpDescription.Format(_values.PerfectScoreUpRate, SecondsText()));
  }
  return Join("\n", lines);
}

Array<SkillType> SkillParameter::GetSkillTypes() const {
  // Asks the skill itself rather than `_values`, so an effect that is still 0 at the present level
  // can be listed. The order is the reverse of the enum's.
  return EnumValues<SkillType>().Reversed().Where(
      [this](SkillType type) { return _master && _master->ContainsType(type); });
}

std::string SkillParameter::GetParameterUnitText(SkillType type) const {
  const int value = _values.Get(type);
  switch (type) {
    case SkillType::ScoreUp: return GameText::ScoreUpUnit.Format(value, SecondsText());
    case SkillType::ComboSupport: return GameText::ComboSupportCountUnit.Format(value);
    case SkillType::Recovery: return ToString(value);
    case SkillType::PerfectScoreUp: return GameText::PerfectScoreUpUnit.Format(value, SecondsText());
  }
  return "";
}

std::string SkillParameter::SecondsText() const {
  // Seven digits hide the noise of interpolation: 7.4999995 reads as 7.5.
  char text[16];
  // The longest result has the form of -1.234567e+38, 13 characters, so the buffer also has room
  // for the closing null. The format drops trailing zeros, so 5 seconds read as 5.
  std::snprintf(text, sizeof text, "%.7g", _seconds);
  return text;
}

std::string SkillParameter::GroupBonusText() const {
  // A set, so that a unit with several of the bonus characters is named once.
  Set<std::string> unitNames;
  for (const Ref<CharacterMaster>& character : CharacterMaster::GetList()) {
    if (_master->GroupBonusCharacterIds.Contains(character->CharacterId()))
      unitNames.Add(character->LatestUnit()->ShortName);
  }
  const std::string comma = GameText::CommaSymbol;
  return GameText::ScoreUpBonusDescription.Format(Join(comma, unitNames) + comma,
                                                             _master->GroupBonusRates.Sum());
}

}  // namespace Game
