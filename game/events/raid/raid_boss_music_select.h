#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// A raid boss's solo fight: any song from the solo song select, then the deck against the boss.
Task<> OpenRaidBossMusicSelectAsync(Ref<RaidBossMaster> boss);

}  // namespace Game
