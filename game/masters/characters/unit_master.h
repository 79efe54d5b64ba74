#pragma once

#include "engine/math/color.h"
#include "game/masters/master.h"

namespace Game {

/// One performing group.
struct UnitMaster : MasterBase<int, UnitMaster> {
  int Id = 0;
  NullableString Name;
  bool CanTraining = false;  ///< The unit has a level that lives raise.
  Array<NullableString> Summaries;
  NullableString MainColorCode;
  NullableString SubColorCode;
  NullableString ShortName;
  Array<int> InitDeckCharacterIds;
  MASTER(UnitMaster, (Id), Id, Name, CanTraining, Summaries, MainColorCode, SubColorCode, ShortName,
         InitDeckCharacterIds);

  bool IsNormalUnit() const;
  /// Special units share the pictures numbered 0.
  int ImageIndex() const { return IsNormalUnit() ? Id : 0; }
  Color GetUnitColor() const;
};

}  // namespace Game
