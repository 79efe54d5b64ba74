#pragma once

#include "engine/rpc/service.h"
#include "shared/objects/inventory.h"

namespace Shared {

/// The shops where stocks are traded for rewards.
struct IExchangeService : Service<IExchangeService> {
  /// Exchanges made in the current period, by exchange item id.
  OPERATION(GetLimitExchangeCountAsync, Map<int, int>());
  /// Carries a request token, so that a retry after a lost answer takes the costs and gives the reward once.
  MARKED_OPERATION(UseRequestToken, ExchangeAsync, Ref<Inventory>(int exchangeItemId, int exchangeCount));
  /// By exchange item id.
  OPERATION(GetPollingNumberAsync, Map<int, int>());
};

}  // namespace Shared
