#pragma once

#include "devserver/frame/account.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// The player's decks, run and trained parameters in a growth event, as the event info carries them.
void FillGrowthData(const Account& account, int eventId, EventGrowthData& data);

/// For a live that is the battle that a growth run waits for: the power that its trained members may bring, which
/// stands in for a deck of the player's own. None for any other live.
std::optional<int> GrowthBattlePower(const Account& account, const LiveStartRequest& start);
/// The cards of the members who fight that battle, in the run's order.
Array<int> GrowthBattleMemberIds(const Account& account, const LiveStartRequest& start);

/// Settles the battle of a growth run that a finished live was played for: a won battle opens the way on, a lost one
/// can be fought again, and the last enemy beaten ends the run. Other lives are left alone.
void SettleGrowthBattle(const Account& account, const LiveStartRequest& start, int score);

}  // namespace DevServer
