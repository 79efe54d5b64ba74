#pragma once

#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One title that a player can wear on the profile.
struct HonorMaster : MasterBase<int, HonorMaster> {
  int Id = 0;
  HonorType Type{};
  NullableString Name;
  NullableString Description;
  int EffectType = 0;  ///< 1 makes the picture shine.
  int ConditionCardId = 0;
  int DuplicateId = 0;
  MASTER(HonorMaster, (Id), Id, Type, Name, Description, EffectType, ConditionCardId, DuplicateId);

  static std::string GetTexturePath(int id);
  static TextureTask GetTextureAsync(int id) { return LoadMasterTexture(GetTexturePath(id)); }
  TextureTask GetTextureAsync() const { return GetTextureAsync(Id); }
};

}  // namespace Game
