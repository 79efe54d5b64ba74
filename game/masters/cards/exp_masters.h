#pragma once

#include "game/masters/master.h"

namespace Game {

/// The experience that a card level needs.
struct CardExpMaster : MasterBase<int, CardExpMaster> {
  int Level = 0;
  int TotalExp = 0;
  MASTER(CardExpMaster, (Level), Level, TotalExp);
};

/// The experience that a skill level needs at one rarity.
struct SkillExpMaster : MasterBase<std::tuple<int, int>, SkillExpMaster> {
  int Level = 0;
  int RarityId = 0;
  int TotalExp = 0;
  MASTER(SkillExpMaster, (Level, RarityId), Level, RarityId, TotalExp);
};

/// The experience that a unit level needs.
struct UnitExpMaster : MasterBase<int, UnitExpMaster> {
  int Level = 0;
  int TotalExp = 0;
  MASTER(UnitExpMaster, (Level), Level, TotalExp);

  static std::optional<int> LevelToExp(int level);
};

/// One player level and what it brings.
struct UserExpMaster : MasterBase<int, UserExpMaster> {
  int Level = 0;
  int TotalExp = 0;
  int RecoveryVoltage = 0;  ///< Restored on reaching the level.
  int MaxFriendCount = 0;
  int DeckSupportCardNum = 0;
  NullableString AttributionEventToken;  ///< Empty when reaching the level is not reported.
  NullableString AnalyticsEventName;
  MASTER(UserExpMaster, (Level), Level, TotalExp, RecoveryVoltage, MaxFriendCount, DeckSupportCardNum,
         AttributionEventToken, AnalyticsEventName);

  static std::optional<int> LevelToExp(int level);
  /// The voltage that the levels after `previousLevel`, up to `currentLevel`, restore together.
  static int GetRecoveryVoltage(int previousLevel, int currentLevel);
};

/// One level of a character's parameter upgrade.
struct ParameterLevelMaster : MasterBase<int, ParameterLevelMaster> {
  int Level = 0;
  int NeedsCharacterRank = 0;
  float EffectValue = 0.0f;  ///< Percent added to that parameter of the character's cards.
  int TotalExp = 0;
  MASTER(ParameterLevelMaster, (Level), Level, NeedsCharacterRank, EffectValue, TotalExp);

  static std::optional<int> LevelToExp(int level);
  std::string EffectValueText() const;
};

}  // namespace Game
