#pragma once

#include "game/masters/master.h"

namespace Game {

/// A named set of live settings.
struct OptionPresetMaster : MasterBase<int, OptionPresetMaster> {
  int Id = 0;
  NullableString Name;
  NullableString Description;
  NullableString Data;             ///< JSON: the fields of `Option` that it overwrites.
  bool IsSelectable = false;       ///< Offered in the settings.
  NullableString DataDescription;  ///< JSON: heading → label → text.
  MASTER(OptionPresetMaster, (Id), Id, Name, Description, Data, IsSelectable, DataDescription);
};

/// A named set of assists.
struct AssistOptionPresetMaster : MasterBase<int, AssistOptionPresetMaster> {
  int Id = 0;
  NullableString Name;
  int StatusCode = 0;  ///< The bit set of `AssistOption`; 0 for none.
  MASTER(AssistOptionPresetMaster, (Id), Id, Name, StatusCode);

  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
};

}  // namespace Game
