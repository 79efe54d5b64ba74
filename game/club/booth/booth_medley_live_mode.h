#pragma once

#include "game/app/links/routes/club.h"
#include "game/live/live_mode.h"

namespace Game::LiveModes {

/// A medley of a club's DJ booth: the set `title` of the owner of `club`, played on the owner's stage, and how it
/// came to be played.
Ref<LiveMode> BoothMedley(Ref<UserClubResponse> club, std::string title, BoothMedleyPlay play);

}  // namespace Game::LiveModes
