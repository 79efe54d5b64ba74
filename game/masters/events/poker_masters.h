#pragma once

#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// One playing card; `Id` is its number, 1 for the ace.
struct TrumpMaster : MasterBase<std::tuple<TrumpSuit, int>, TrumpMaster> {
  TrumpSuit Suit{};
  int Id = 0;
  int ImageId = 0;  ///< The `CardMaster` row whose figure it shows.
  int Pose = 0;
  MASTER(TrumpMaster, (Suit, Id), Suit, Id, ImageId, Pose);
};

/// The coins that a hand wins for each coin bet.
struct PokerCoinMultiplierMaster : MasterBase<PokerHandCategory, PokerCoinMultiplierMaster> {
  PokerHandCategory Hand{};
  float Multiplier = 0.0f;
  MASTER(PokerCoinMultiplierMaster, (Hand), Hand, Multiplier);
};

/// Extra coins for a hand that shows all of some characters.
struct PokerCharacterHandMaster : MasterBase<int, PokerCharacterHandMaster> {
  int Id = 0;
  NullableString Name;
  int CoinAmount = 0;
  Array<int> CharacterIds;
  MASTER(PokerCharacterHandMaster, (Id), Id, Name, CoinAmount, CharacterIds);
};

}  // namespace Game
