#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/card_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/deck.h"

namespace Shared {

/// A card after it has grown, with what that cost.
struct UpgradeCardResponse : RefCounted {
  Ref<Shared::Card> Card;
  Map<int, int> Stocks;          // Stock id to new amount.
  Map<int, int> DuplicateCards;  // Card id to count.
  RECORD(UpgradeCardResponse, Card, Stocks, DuplicateCards);
};

/// Decks, and every way in which a card grows.
struct ICardService : Service<ICardService> {
  /// The card on the profile; 0 for none.
  OPERATION(SetMainCardAsync, void(int mainCardId));
  OPERATION(SetMainDeckIdAsync, void(int mainDeckId));
  OPERATION(ModifyDeckContentAsync, void(Ref<Deck> deck));
  MARKED_OPERATION(UseRequestToken, UpgradeCardAsync, Ref<UpgradeCardResponse>(int cardId, Map<int, int> usedStocks));
  MARKED_OPERATION(UseRequestToken, UpgradeSkillAsync, Ref<UpgradeCardResponse>(int cardId, Map<int, int> usedStocks));
  /// Spends a duplicate when `usedStocks` is empty.
  MARKED_OPERATION(UseRequestToken, StackAsync, Ref<UpgradeCardResponse>(int cardId, Map<int, int> usedStocks));
  MARKED_OPERATION(UseRequestToken, LimitBreakAsync, Ref<UpgradeCardResponse>(int cardId, Map<int, int> crystalAmounts));
  OPERATION(ChangeIllustTypeAsync, Ref<Card>(int cardId, CardIllustType illustType));
};

}  // namespace Shared
