/*
 * Computes what growth action cards and block effects are worth and builds the text that describes
 * them. An action card's value is a product of its base value, its move count and factors read
 * from the level and bonus masters, and it is rounded once at the end. Factors are built so that 1
 * means no change, which lets a missing bonus stay in the product. The same bonus factors decide
 * whether a card is shown as matching the event. Block effects pick a text format by type and fill
 * it with target, value and direction.
 */
#include "shared/services/growth_pieces.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Shared {

using namespace Game;

namespace {

/// A rate in hundredths of a percent as a factor: 5000 is 1.5.
double RateToFactor(int rate) { return rate / 10000.0 + 1; }

// A level without a row in the master counts as factor 1, so it leaves the product unchanged.
double LevelToValue(int level) {
  const auto row = GrowthActionCardLevelValueMaster::GetOrDefault(level);
  return row ? RateToFactor(row->Rate) : 1;
}

int CharacterOf(int cardId) { return CardMaster::Get(cardId)->Character()->CharacterId(); }

/// The factors that an event's bonus gives one action card.
class GrowthActionCardEffect {
 public:
  GrowthActionCardEffect(int cardId, Ref<GrowthSpecificBonusMaster> bonus)
      : _cardId(cardId), _characterId(CharacterOf(cardId)), _bonus(bonus) {}

  double SameCharacterIdEffectValue(const Ref<GrowthMember>& member) const {
    // The CardId test comes before the lookup, so an empty slot does not reach the card master.
    // The comparison is by character, so a different card of the same character matches too.
    const bool matches = member && member->CardId > 0 && CharacterOf(member->CardId) == _characterId;
    return matches ? RateToFactor(_bonus->SameCharacterBonusRate) : 1;
  }
  double PickupCardIdEffectValue() const {
    return _bonus->CardIdsPrimaryKey.Contains(_cardId) ? RateToFactor(_bonus->BonusRate) : 1;
  }
  double ToEffectValue(const Ref<GrowthMember>& member) const {
    // The two bonuses multiply rather than add: a card that earns both at rates 5000 and 2000 gets
    // 1.5 * 1.2 = 1.8, not 1.7.
    return SameCharacterIdEffectValue(member) * PickupCardIdEffectValue();
  }

 private:
  int _cardId;
  int _characterId;
  Ref<GrowthSpecificBonusMaster> _bonus;
};

// Returns null for a type without a text, which GetEffectDescription turns into an empty
// description. A new effect type needs a case here to be described.
const DefinedGameTextType* DescriptionFormat(GrowthBlockEffectType type) {
  switch (type) {
    case GrowthBlockEffectType::TrainingBonus: return &GameText::EventGrowthMapTrainingBonusFormat;
    case GrowthBlockEffectType::HeartExp: return &GameText::EventGrowthMapHeartExpFormat;
    case GrowthBlockEffectType::TechniqueExp: return &GameText::EventGrowthMapTechniqueExpFormat;
    case GrowthBlockEffectType::PhysicalExp: return &GameText::EventGrowthMapPhysicalExpFormat;
    case GrowthBlockEffectType::AllExp: return &GameText::EventGrowthMapAllExpFormat;
    case GrowthBlockEffectType::LevelChange: return &GameText::EventGrowthMapLevelChangeForamt;
    case GrowthBlockEffectType::BlockChange: return &GameText::EventGrowthMapBlockChangeFormat;
    default: return nullptr;
  }
}

// The card id is read only for Pick and Random targets, where one card is named; other target
// types name the whole group.
std::string TargetText(const GrowthBlockEffect& effect, int cardId) {
  const bool onActionCards = effect.IsActionCardEffect();
  if (effect.EffectTargetType != GrowthEffectTargetType::Pick &&
      effect.EffectTargetType != GrowthEffectTargetType::Random) {
    return onActionCards ? GameText::EventGrowthMapAllActionCards.ToString()
                         : GameText::EventGrowthMapAllMembers.ToString();
  }
  // Leaves before the lookup, because an effect on neither action cards nor members has nobody to
  // name.
  if (!onActionCards && !effect.IsMemberEffect()) return "";
  const auto card = CardMaster::Get(cardId);
  const std::string name = onActionCards ? card->GetCardAndCharacterName() : std::string(card->Character()->FirstName);
  return GameText::EventGrowthMapTargetFormat.Format(name);
}

// A training bonus is shown as its factor, so a rate of 2500 reads 1.25, while other effects are
// shown as a plain amount or a percentage.
std::string ValueText(const GrowthBlockEffect& effect) {
  // A rate has four decimals at most; any more would be rounding noise.
  if (effect.EffectType == GrowthBlockEffectType::TrainingBonus)
    return ToString(effect.ToTrainingBonusValue(), "0.####");
  // The sign is dropped because GetEffectDescription adds a separate buff or debuff word.
  if (effect.EffectTypeOperator != GrowthEffectTypeOperator::Rate) return ToString(std::llabs(effect.EffectTypeValue));
  // The rate is in hundredths of a percent, so -1250 becomes 12.5. Dividing by a float keeps the
  // fraction.
  return ToString(std::abs(effect.EffectTypeValue / 100.0f)) + "%";
}

}  // namespace

Ref<Card> GrowthMember::ToCard() const {
  // A CardId of 0 marks an empty slot, which has no card to show.
  if (CardId == 0) return nullptr;
  const auto card = Card::CreateMinimumCard(CardId, CardIllustType::LimitBreak);
  card->SkillLevel->Value = SkillLevel;
  card->OverwriteParameter = New<CardOverwriteParameter>();
  card->OverwriteParameter->Parameters = Parameters;
  // A SkillId of 0 means no replacement skill, so the field is left as it was created.
  if (SkillId != 0) card->OverwriteParameter->SkillId = SkillId;
  return card;
}

int GrowthMember::GetParameter(CardParameterType type) const {
  switch (type) {
    case CardParameterType::TotalValue: return Parameters.Sum();
    case CardParameterType::Param0: return Parameters[0];
    case CardParameterType::Param1: return Parameters[1];
    case CardParameterType::Param2: return Parameters[2];
    default: throw ArgumentError(Format("Unsupported type: {0}", type));
  }
}

bool GrowthMember::CanConvertOverwriteParameter() const {
  if (CardId < 1) return false;
  const auto card = CardMaster::Get(CardId);
  // Takes the same card at its highest level and limit break as the yardstick. Only the sums are
  // compared: trained values of 150, 90 and 90 beat an untrained 100, 100 and 100, although two of
  // them are lower. An equal sum does not qualify.
  const auto untrained =
      card->GetParameters(card->Rarity()->MaxLevels.Max(), card->MaxLimitBreakCount(), 0, {1, 1, 1}, {});
  return untrained.Sum() < Parameters.Sum();
}

int GrowthActionCard::GetEffectValue() const {
  if (IsEmpty()) return 0;
  // Rounding comes before the truncation to int, so 7.5 gives 8, and a product that floating point
  // leaves just below a whole number does not lose a point.
  return TruncateToInt(std::round(LevelToValue(Level) * EffectBaseValue * MoveCount));
}

// Adds the event bonus and the training bonus to the product. Base value 10, level factor 1.5, 2
// moves, bonus 1.5 and training 1.25 make 56.25, so 56. A null member only forgoes the
// same-character bonus.
int GrowthActionCard::GetEffectValue(Ref<GrowthMember> targetMember, Ref<GrowthSpecificBonusMaster> bonusMaster,
                                     double growthTrainingBonus) const {
  const double bonus = GrowthActionCardEffect(CardId, bonusMaster).ToEffectValue(targetMember);
  return TruncateToInt(std::round(bonus * EffectBaseValue * LevelToValue(Level) * MoveCount * growthTrainingBonus));
}

SpecificBonusMatchType GrowthActionCard::ConvertSpecificBonusToMatchType(
    const Array<Ref<GrowthMember>>& members, Ref<GrowthSpecificBonusMaster> bonusMaster) const {
  if (IsEmpty()) return SpecificBonusMatchType::None;
  const GrowthActionCardEffect effect(CardId, bonusMaster);
  // Testing for a factor above 1 means that a matching card or character whose bonus rate is 0
  // does not count as a match.
  const bool matches = effect.PickupCardIdEffectValue() > 1 ||
                       members.Any([&](const auto& member) { return effect.SameCharacterIdEffectValue(member) > 1; });
  return matches ? SpecificBonusMatchType::Character : SpecificBonusMatchType::None;
}

double GrowthBlockEffect::ToTrainingBonusValue() const {
  const bool isRate =
      EffectType == GrowthBlockEffectType::TrainingBonus && EffectTypeOperator == GrowthEffectTypeOperator::Rate;
  // Anything but a training bonus given as a rate yields the neutral 1, so the result can be
  // multiplied in without checking the effect first.
  return isRate ? RateToFactor(EffectTypeValue) : 1;
}

std::string GrowthBlockEffect::GetEffectDescription(int extraValue, int enableTurn) const {
  const DefinedGameTextType* format = DescriptionFormat(EffectType);
  if (!format) return "";
  // Without at least one turn the duration text is left out; otherwise it goes directly before the
  // value.
  const std::string turns =
      enableTurn < 1 ? "" : GameText::EventGrowthMapFieldEffectFormat.Format(enableTurn);
  const auto& direction =
      IsBuff() ? GameText::EventGrowthMapBuff : GameText::EventGrowthMapDebuff;
  // extraValue is the id of the targeted card. Each format receives target, value and direction in
  // this order.
  return format->Format(TargetText(*this, extraValue), turns + ValueText(*this), direction.ToString());
}

}  // namespace Shared
