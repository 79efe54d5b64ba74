#pragma once

#include "devserver/frame/account.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// Adds what a finished live earns to the current event's tallies, pays the point rewards that it reaches, and tells
/// the result. A live earns only while the event is open for play.
void EarnEventPoints(const Account& account, const LiveStartRequest& start, int score, int spent, LiveResult& result);

}  // namespace DevServer
