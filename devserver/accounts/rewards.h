#pragma once

#include "devserver/frame/account.h"
#include "shared/services/gacha_service.h"

// The one place where an account gains and pays. Each of these changes the user record and notes the new totals in
// `Account::Changes`, which a handler puts in its answer.

namespace DevServer {

/// What rewards have given that lies outside the user record.
struct EventRewards : RefCounted {
  /// By the reward's id.
  Map<int, int> Points;
  /// By card id: those that have yet to be rolled and chosen.
  Map<int, int> CardParameterOverwriters;
  RECORD(EventRewards, Points, CardParameterOverwriters);
};

/// Throws when the reward names no master row. What goes beyond a stock's limit waits in the present box, and what
/// can be owned only once is not added again. `episodeCategory` goes with an episode's id.
void Grant(const Account& account, RewardCategory category, int id, int amount = 1,
           EpisodeCategory episodeCategory = EpisodeCategory::Card);
void Grant(const Account& account, const Ref<Reward>& reward);

/// A card that is already owned becomes a duplicate for stacking, and beyond the last stack the stock that stands in
/// for one.
GachaCardStatus GrantCard(const Account& account, int cardId);

/// Takes a cost from the stock and then from those that follow it, or refuses the call with `StockNotEnough`.
void SpendStock(const Account& account, int stockId, int amount);
/// How much more of it the account can hold.
int RoomForStock(const Account& account, int stockId);
void SetStock(const Account& account, int stockId, int amount);

}  // namespace DevServer
