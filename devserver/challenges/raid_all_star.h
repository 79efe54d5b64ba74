#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// Gives back what the open all-star live took, if any, and closes it: a live that a launch left unreported. One that
/// the player retired from stays spent.
void GiveBackRaidAllStarPlay(const Account& account);

}  // namespace DevServer
