/*
 * Declares the row of a chat stamp and the loading of its picture. Both GetTextureAsync overloads
 * go through GetTexturePath, so a picture can be loaded from an id alone, without the row.
 */
#pragma once

#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One chat stamp. Everybody has the common ones.
struct StampMaster : MasterBase<int, StampMaster> {
  int Id = 0;
  StampCategory Category{};
  NullableString Name;
  NullableString Description;
  bool HasVoice = false;
  int DuplicateId = 0;
  Array<int> CharacterIds;
  MASTER(StampMaster, (Id), Id, Category, Name, Description, HasVoice, DuplicateId, CharacterIds);

  static std::string GetTexturePath(int id);
  static TextureTask GetTextureAsync(int id) { return LoadMasterTexture(GetTexturePath(id)); }
  TextureTask GetTextureAsync() const { return GetTextureAsync(Id); }
};

}  // namespace Game
