#pragma once

#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A block of a quest's map. `afterRecovery`: the block's play was bought back just before. `songChosen`: the player
/// chose the song and the deck, on a map that resets, instead of playing all that the block fixes.
Ref<LiveMode> Quest(Ref<QuestBlockMaster> block, bool afterRecovery, bool songChosen);

}  // namespace Game::LiveModes
