#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/item_enums.h"
#include "shared/fwd.h"
#include "shared/objects/event_data.h"
#include "shared/objects/stamina.h"

namespace Shared {

/// A playing card.
struct EventTrump : RefCounted {
  int Number = 0;  // 1 is the ace.
  TrumpSuit Suit{};
  RECORD(EventTrump, Number, Suit);

  /// From 0 for the two to 12 for the ace.
  int Rank() const { return Number == 1 ? 12 : Number - 2; }
  /// From 0 for the two of clubs to 51 for the ace of spades.
  int CardId() const { return Rank() * 4 + ToInt(Suit); }
  Ref<Game::TrumpMaster> Master() const;
  /// The character pictured on the card.
  int CharacterId() const;
};

/// The player's state in a poker event.
struct EventPokerData : EventDataBase {
  Array<Ref<EventTrump>> DrawCards;
  int TotalPoint = 0;
  int ResultGetPoint = 0;
  bool IsFlipCard = false;  // The last live dealt a new card.
  DERIVED_RECORD(EventPokerData, EventDataBase, DrawCards, TotalPoint, ResultGetPoint, IsFlipCard);
};

/// A new hand, with what it cost.
struct EventPokerFoldResponse : RefCounted {
  static constexpr int FoldVoltageUseCount = 1;

  Array<Ref<EventTrump>> DrawCards;
  Map<int, int> Stocks;  // Stock id to new amount.
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  RECORD(EventPokerFoldResponse, DrawCards, Stocks, Staminas);
};

/// The hand of a poker event.
struct IEventPokerService : Service<IEventPokerService> {
  MARKED_OPERATION(UseRequestToken, PokerFoldAsync, Ref<EventPokerFoldResponse>(int eventId));
};

}  // namespace Shared
