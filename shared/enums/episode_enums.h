/*
 * Sets the numbers of the episode kinds: EpisodeCategory gives each value explicitly and leaves 8
 * unused.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(EpisodeCategory, int, Unit = 1, Event = 2, Card = 3, LiveResult = 4, Map = 5, Character = 6, Growth = 7,
     Tutorial = 9);

ENUM(EventEpisodeType, int, Normal, QuorFes1, QuorFes2, QuorFes3, QuorFes3Dawn, QuorFes3Roots, QuorFes3Finale);

}  // namespace Shared
