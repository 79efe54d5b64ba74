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
  /// Raises an item by one level; an item not owned yet is bought at level 1. A retry is answered as the first call.
  MARKED_OPERATION(UseRequestToken, BuyItemAsync, Ref<BuyClubItemResponse>(int clubItemId));
  OPERATION(SetEffectTypeAsync, void(int clubItemId, int effectIndex));
  OPERATION(SetItemFavoriteAsync, void(int clubItemId, bool isFavorite));
};

}  // namespace Shared
