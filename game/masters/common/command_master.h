#pragma once

#include "game/masters/master.h"

namespace Game {

/// A link that takes the player to where a mission can be done.
struct CommandMaster : MasterBase<int, CommandMaster> {
  int Id = 0;
  NullableString Title;
  NullableString Command;
  MASTER(CommandMaster, (Id), Id, Title, Command);
};

}  // namespace Game
