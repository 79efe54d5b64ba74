#pragma once

#include "devserver/frame/account.h"
#include "engine/core/set.h"

namespace DevServer {

/// The songs of every championship set list that the player has finished with a score: played, though no chart
/// record keeps them.
Set<int> ChampionshipSongs(const Account& account);

}  // namespace DevServer
