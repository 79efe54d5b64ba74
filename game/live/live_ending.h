#pragma once

#include "engine/core/enum.h"

namespace Game {

/// How a live ends on the stage, before its results: the live's mode answers it, and the finish plays its jingle and
/// its announcement. The members cheer the endings before `Dead` and hang their heads at the rest; the battle's own
/// pair is for a mode that announces its live as a fight won or lost.
ENUM(LiveEnding, int, Clear, ClearRaid, MissionSuccess, LiveFinish, Dead, DeadRaid, MissionFailed);

}  // namespace Game
