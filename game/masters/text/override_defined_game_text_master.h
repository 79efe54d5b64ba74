#pragma once

#include "game/masters/master.h"

namespace Game {

/// The server's replacement for one built-in UI text.
struct OverrideDefinedGameTextMaster : MasterBase<std::string, OverrideDefinedGameTextMaster> {
  NullableString Type;  ///< The name of the text's key.
  NullableString Text;
  MASTER(OverrideDefinedGameTextMaster, (Type), Type, Text);
};

}  // namespace Game
