#pragma once

#include "game/masters/master.h"
#include "shared/enums/card_enums.h"

namespace Game {

/// One card rarity: its level caps and what limit breaks and stacks add.
struct RarityMaster : MasterBase<int, RarityMaster> {
  int Id = 0;
  Array<int> MaxLevels;                 ///< The level cap at each limit-break count, from 0.
  Array<float> MaxLevelParameterRates;  ///< The share of a card's `MaxParameters` at each of those caps.
  Array<int> LimitBreakBonuses;         ///< What each limit break adds to every parameter.
  int SealAmount = 0;                   ///< Sound shells for drawing a duplicate.
  Array<int> CardStackBonuses;          ///< What each stack adds to the highest parameter.
  NullableString RarityName;
  int Value = 0;
  int StarCount = 0;
  CardIllustType FirstCardIllustType{};
  MASTER(RarityMaster, (Id), Id, MaxLevels, MaxLevelParameterRates, LimitBreakBonuses, SealAmount, CardStackBonuses,
         RarityName, Value, StarCount, FirstCardIllustType);

  static constexpr int Divider = 1000;
  static constexpr int PremiumValue = 4000;
  static constexpr int NavigationCardValue = 6000;

  int FloorValue() const { return Value / Divider; }
  /// The rarity as draw tables know it: all premium rarities share one.
  int GachaTableId() const { return (HasPremiumIllust() ? PremiumValue : Value) / Divider; }
  bool HasPremiumIllust() const { return Value >= PremiumValue; }
  bool HasOnlyUpgradedIllust() const { return FirstCardIllustType > CardIllustType::Normal; }
  bool IsNavigationCard() const { return Value == NavigationCardValue; }
  /// "★3" as "★★★"; any other name as it is.
  std::string GetContinuousStarsText() const;
};

/// One card attribute.
struct AttributeMaster : MasterBase<int, AttributeMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(AttributeMaster, (Id), Id, Name);
};

}  // namespace Game
