#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/club.h"

namespace Shared {

/// The state after buying or upgrading a club item.
struct BuyClubItemResponse : RefCounted {
  Ref<ClubItem> Item;
  Map<int, int> Stocks;  // Stock id to new amount.
  RECORD(BuyClubItemResponse, Item, Stocks);
};

/// The player's club decks and club items.
struct IClubService : Service<IClubService> {
  OPERATION(SetVisualDeckIdAsync, void(int deckId));
  OPERATION(SetEffectDeckIdAsync, void(int deckId));
  OPERATION(ModifyDeckContentAsync, void(Ref<ClubDeck> deck));
  OPERATION(ModifyFormationAsync, void(int formationId));
  /// Raises the level of an item that is already owned.
  OPERATION(BuyItemAsync, Ref<BuyClubItemResponse>(int clubItemId));
  OPERATION(SetEffectTypeAsync, void(int clubItemId, int effectIndex));
  OPERATION(SetItemFavoriteAsync, void(int clubItemId, bool isFavorite));
};

}  // namespace Shared
