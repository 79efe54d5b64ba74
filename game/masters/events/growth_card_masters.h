#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"

namespace Game {

/// The bonus cards of one growth event. Rates are ten-thousandths.
struct GrowthSpecificBonusMaster : MasterBase<int, GrowthSpecificBonusMaster> {
  MASTER_REFERENCE(EventMaster, Event);
  MASTER_REFERENCES(CardMaster, CardIds);
  int BonusRate = 0;               ///< For an action card made from one of them.
  int SameCharacterBonusRate = 0;  ///< For a member of the action card's own character.
  MASTER(GrowthSpecificBonusMaster, (EventPrimaryKey), EventPrimaryKey, CardIdsPrimaryKey, BonusRate,
         SameCharacterBonusRate);
};

/// A member who is locked in some growth events until paid for.
struct GrowthUnlockMaster : MasterBase<int, GrowthUnlockMaster> {
  int Id = 0;
  MASTER_REFERENCE(CardMaster, LockMember);
  int StockId = 0;
  int Amount = 0;
  MASTER_REFERENCES(EventMaster, Events);
  MASTER(GrowthUnlockMaster, (Id), Id, LockMemberPrimaryKey, StockId, Amount, EventsPrimaryKey);
};

/// The base effect of an action card; `Id` is the level of its card.
struct GrowthActionCardValueMaster : MasterBase<int, GrowthActionCardValueMaster> {
  int Id = 0;
  int Value = 0;
  MASTER(GrowthActionCardValueMaster, (Id), Id, Value);
};

/// What an action card's own level, `Id`, adds to its effect.
struct GrowthActionCardLevelValueMaster : MasterBase<int, GrowthActionCardLevelValueMaster> {
  int Id = 0;
  int Rate = 0;  ///< Ten-thousandths.
  MASTER(GrowthActionCardLevelValueMaster, (Id), Id, Rate);
};

/// How many of its card's parameters an action card of a rarity carries.
struct GrowthActionCardParameterCountMaster : MasterBase<int, GrowthActionCardParameterCountMaster> {
  MASTER_REFERENCE(RarityMaster, Rarity);
  int Value = 0;
  MASTER(GrowthActionCardParameterCountMaster, (RarityPrimaryKey), RarityPrimaryKey, Value);
};

}  // namespace Game
