#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/inventory.h"
#include "shared/services/live_finish.h"

namespace Shared {

/// The stage and the deck of a tower live.
struct TowerStartRequest : RefCounted {
  static constexpr int CardCount = 16;

  int TowerId = 0;
  int Order = 0;
  int ChartId = 0;
  Array<int> CardIds;    // One per slot, 0 for an empty one.
  int AssistStatus = 0;  // 8 taps, 4 scratches, 2 slider, 1 no speed changes.
  RECORD(TowerStartRequest, TowerId, Order, ChartId, CardIds, AssistStatus);
};

/// Towers, their decks and their lives.
struct ITowerService : Service<ITowerService> {
  /// Tower id to the furthest stage cleared.
  OPERATION(GetStatusAsync, Map<int, int>());
  /// By stage order.
  OPERATION(GetHighScoresAsync, Map<int, int>(int towerId));
  /// Answers the play index.
  MARKED_OPERATION(UseRequestToken, StartAsync, std::int64_t(Ref<TowerStartRequest> request));
  MARKED_OPERATION(UseRequestToken, FinishAsync,
                   std::pair<Ref<Inventory>, Ref<ClearInfo>>(Ref<LiveFinishRequest> request));
  OPERATION(GetDeckContentAsync, Array<int>(int towerId));
  OPERATION(ModifyDeckContentAsync, void(int towerId, Array<int> cardIds));
};

}  // namespace Shared
