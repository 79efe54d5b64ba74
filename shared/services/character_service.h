#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/inventory.h"
#include "shared/objects/level.h"

namespace Shared {

/// A character's parameter level after an upgrade, with what that cost.
struct UpgradeParameterResponse : RefCounted {
  Ref<Shared::Level> Level;
  Map<int, int> Stocks;  // Stock id to new amount.
  RECORD(UpgradeParameterResponse, Level, Stocks);
};

/// A character's parameter levels and clothes.
struct ICharacterService : Service<ICharacterService> {
  /// Spends what it is given each time it is asked, so a retry sends the same request token and gets the first answer.
  MARKED_OPERATION(UseRequestToken, UpgradeParameterAsync,
                   Ref<UpgradeParameterResponse>(int characterId, int index, Map<int, int> usedStocks));
  /// `targetId` is a cloth id, or 0 for the default clothes.
  OPERATION(ChangeClothesAsync, void(int characterId, int targetId));
  MARKED_OPERATION(UseRequestToken, PurchaseClothAsync, Ref<Inventory>(int clothId));
};

}  // namespace Shared
