#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A set list of a medley event: `setlist`, which names the live and counts its play.
Ref<LiveMode> EventMedley(Ref<EventMedleySetlistMaster> setlist);

}  // namespace Game::LiveModes
