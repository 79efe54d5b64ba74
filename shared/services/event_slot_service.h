#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"

namespace Shared {

/// A period of better slot rates.
struct SlotBonusTime : RefCounted {
  DateTime EndDate;
  int ExtendCount = 0;
  RECORD(SlotBonusTime, EndDate, ExtendCount);
};

/// The player's state in a slot event.
struct EventSlotData : EventDataBase {
  static constexpr int MaxMultiplier = 10;

  int ChanceTimeCount = 0;
  int ResultGetMedalBaseAmount = 0;
  Ref<Shared::SlotBonusTime> SlotBonusTime;
  DERIVED_RECORD(EventSlotData, EventDataBase, ChanceTimeCount, ResultGetMedalBaseAmount, SlotBonusTime);
};

/// The outcome of one spin.
struct SlotResult : RefCounted {
  int SlotRewardId = 0;
  Map<int, int> Stocks;  // Stock id to new amount.
  int ChanceTimeCount = 0;
  int SlotEffectId = 0;
  Ref<Shared::SlotBonusTime> SlotBonusTime;  // None when unchanged.
  RECORD(SlotResult, SlotRewardId, Stocks, ChanceTimeCount, SlotEffectId, SlotBonusTime);
};

/// The machine of a slot event.
struct IEventSlotService : Service<IEventSlotService> {
  MARKED_OPERATION(UseRequestToken, PlaySlotAsync, Ref<SlotResult>(int eventId, int drawMultiplier));
  MARKED_OPERATION(UseRequestToken, ExtendBonusTimeAsync, std::pair<Ref<Inventory>, Ref<SlotBonusTime>>(int eventId, int extendCount));
};

}  // namespace Shared
