#pragma once

#include "game/masters/characters/character_master.h"
#include "game/masters/master.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// One voiced line of an animated character on a menu.
struct Live2DUIChatMaster : MasterBase<int, Live2DUIChatMaster>, ITermMaster<Live2DUIChatMaster> {
  int Id = 0;
  Array<Live2DUIChatCategory> Categories;  ///< The situations in which it may be spoken.
  MASTER_REFERENCE(CharacterMaster, Character);
  int ClothId = 0;  ///< 0 for any costume.
  NullableString Message;
  NullableString Motion;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(Live2DUIChatMaster, (Id), Id, Categories, CharacterPrimaryKey, ClothId, Message, Motion, StartDate, EndDate);

  std::string CueName() const;
};

}  // namespace Game
