#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/growth_enums.h"
#include "shared/fwd.h"
#include "shared/objects/card.h"

namespace Shared {

/// A member of the party, with the parameters trained so far.
struct GrowthMember : RefCounted {
  int CardId = 0;  // 0 for an empty slot.
  Array<int> Parameters;
  int SkillId = 0;
  int SkillLevel = 0;
  RECORD(GrowthMember, CardId, Parameters, SkillId, SkillLevel);

  /// A made-up card that carries the member's parameters and skill; none for an empty slot.
  Ref<Card> ToCard() const;
  /// The total, or one of the three parameters.
  int GetParameter(CardParameterType type) const;
  /// Whether training has taken the member beyond what the card reaches by itself.
  bool CanConvertOverwriteParameter() const;
};

/// A card that is played to move along the board and train the members.
struct GrowthActionCard : RefCounted {
  int CardId = 0;  // 0 for an empty slot.
  int Level = 0;
  int EffectBaseValue = 0;
  int MoveCount = 0;
  RECORD(GrowthActionCard, CardId, Level, EffectBaseValue, MoveCount);

  bool IsEmpty() const { return CardId == 0; }
  /// What the card trains before any bonus.
  int GetEffectValue() const;
  int GetEffectValue(Ref<GrowthMember> targetMember, Ref<Game::GrowthSpecificBonusMaster> bonusMaster,
                     double growthTrainingBonus) const;
  /// `Character` when the card is featured by the event or shares its character with a member.
  SpecificBonusMatchType ConvertSpecificBonusToMatchType(const Array<Ref<GrowthMember>>& members,
                                                         Ref<Game::GrowthSpecificBonusMaster> bonusMaster) const;

  // These read the signed-in player.

  static Ref<GrowthActionCard> CreateGrowthActionCard(int cardId);
  /// None when the player does not own it.
  Ref<Shared::Card> Card() const;
  /// The parameters that the card trains, as index and value, the strongest first.
  Array<std::pair<int, int>> GetMemberCardParameters() const;
  Array<std::string> GetMemberCardParameterTexts() const;
};

/// What a block or a field effect does.
struct GrowthBlockEffect : RefCounted {
  GrowthBlockEffectType EffectType{};
  GrowthEffectTargetType EffectTargetType{};
  int EffectTargetValue = 0;
  int EffectTypeValue = 0;  // Hundredths of a percent when it is a rate.
  GrowthEffectTypeOperator EffectTypeOperator{};
  RECORD(GrowthBlockEffect, EffectType, EffectTargetType, EffectTargetValue, EffectTypeValue, EffectTypeOperator);

  bool IsBuff() const { return EffectTypeValue >= 0; }
  bool IsMemberEffect() const {
    return EffectType >= GrowthBlockEffectType::HeartExp && EffectType <= GrowthBlockEffectType::AllExp;
  }
  bool IsActionCardEffect() const {
    return EffectType == GrowthBlockEffectType::TrainingBonus || EffectType == GrowthBlockEffectType::LevelChange;
  }
  /// The factor by which this effect multiplies training.
  double ToTrainingBonusValue() const;
  /// `extraValue` is the card that a picked or random target chose; `enableTurn` is 0 for an effect that is over at
  /// once.
  std::string GetEffectDescription(int extraValue, int enableTurn) const;
};

}  // namespace Shared
