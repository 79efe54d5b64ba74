#pragma once

#include "game/masters/characters/character_master.h"
#include "game/masters/master.h"

namespace Game {

/// One costume.
struct ClothMaster : MasterBase<int, ClothMaster>, ITermMaster<ClothMaster> {
  int Id = 0;
  NullableString ClothName;
  MASTER_REFERENCE(CharacterMaster, Character);
  NullableString ClothDescription;
  int DebutOrder = 0;
  DateTime StartDate;
  DateTime EndDate;
  int SourceCardId = 0;  ///< The card that it comes with, or 0.
  MASTER(ClothMaster, (Id), Id, ClothName, CharacterPrimaryKey, ClothDescription, DebutOrder, StartDate, EndDate,
         SourceCardId);

  std::string GetClothAndCharacterName(bool useSourceCardName = false) const;
};

/// A period in which the listed characters wear their summer costumes.
struct SummerClothMaster : MasterBase<int, SummerClothMaster>, ITermMaster<SummerClothMaster> {
  int Id = 0;
  Array<int> CharacterIds;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(SummerClothMaster, (Id), Id, CharacterIds, StartDate, EndDate);
};

}  // namespace Game
