#pragma once

#include "devserver/frame/account.h"
#include "shared/services/live_result.h"

namespace DevServer {

/// Pays what any live earns besides its records (experience, affection and drops, each `multiplier` times) and notes it
/// in `result`. The cards are in `result.Cards` alone, since the client compares them with those that it still has.
void GrantLiveEarnings(const Account& account, int deckId, ScoreRank rank, int multiplier, LiveResult& result);
/// The same for the cards that played, in their order. One that the player does not own, such as a member that an event
/// lends, earns nothing and is listed as the event lends it.
void GrantLiveEarnings(const Account& account, const Array<int>& cardIds, ScoreRank rank, int multiplier,
                       LiveResult& result);

}  // namespace DevServer
