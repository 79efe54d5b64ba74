#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A story's live, played by the story's own deck.
Ref<LiveMode> Story();

}  // namespace Game::LiveModes
