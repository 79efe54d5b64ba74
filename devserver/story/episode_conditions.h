#pragma once

#include "devserver/prelude.h"
#include "shared/services/user_response.h"

namespace DevServer {

/// Whether the player meets one condition of a master row, with that many points of the event it is judged in.
bool Meets(const UserResponse& user, const ConditionMaster& condition, int eventPoints);

/// Whether the player may read the episode now: every condition of its row met, and within its term. Event-point
/// conditions count once the event's story is open to all, as they do on the client outside the event.
bool CanRead(const UserResponse& user, const EpisodeMaster& episode, DateTime now);

}  // namespace DevServer
