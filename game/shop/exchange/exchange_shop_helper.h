#pragma once

#include <string>
#include <utility>

#include "game/prelude.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"

namespace Game {

class ExchangeItemModel;
struct CardMaster;
struct ExchangeItemMaster;

/// What one tap on an offer runs: the unlock notice, or the count (or for a birthday flower the comment), the
/// confirmation, the exchange, the rewards and the inventory. Cancelling a popup ends it with nothing sent.
class ExchangeShopHelper {
 public:
  /// The offer's id and the count taken, after each exchange that went through.
  static Observable<std::pair<int, int>> OnExchange();
  /// After an exchange whose outcome is unknown: the player's record has been read again, and the counts are stale.
  static Observable<> OnResynced();

  /// The card that must be owned first, with the way to where it can be had.
  static Task<> ShowConditionPopupAsync(Ref<CardMaster> card);
  /// The whole flow for an offer without a missing card.
  static Task<> ShowExchangeCountSelectPopupAsync(Ref<ExchangeItemModel> model);
  static Task<> ShowExchangeCountConfirmPopupAsync(Ref<ExchangeItemMaster> master, int exchangeCount);
  static Task<> ShowExchangeWithCommentPopupAsync(Ref<ExchangeItemMaster> master, std::string comment);
  static Task<> ExchangeAsync(Ref<ExchangeItemMaster> master, int exchangeCount);
  static Task<> ExchangeBirthdayFlowerAsync(Ref<ExchangeItemMaster> master, std::string comment);
  /// An exchange that failed may still have been made, if only its answer was lost or spoilt: the server's record
  /// takes the place of the player's.
  static Task<> ResyncAsync();
  static Task<> DoCommonAfterExchangeAsync(Ref<ExchangeItemMaster> master, Ref<Inventory> res,
                                           Array<Ref<Reward>> rewards, int exchangeCount, bool hasDelivery);

  /// What a random stock brought: each stock's new count against the count before, less what the exchange cost.
  static Array<Ref<Reward>> RandomStockRewards(const ExchangeItemMaster& master, const Inventory& res, int exchangeCount);
};

}  // namespace Game
