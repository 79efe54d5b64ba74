#pragma once

#include "shared/fwd.h"
#include "shared/prelude.h"

namespace Shared {

/// The bonus time of a slot event.
class EventSlot {
 public:
  /// The rates after so many extensions; the last row goes on applying. None for an event without rows.
  static Ref<Game::SlotBonusTimeMaster> GetSlotBonusTimeMaster(int eventId, int extendCount);
};

}  // namespace Shared
