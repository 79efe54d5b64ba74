#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Shared {

/// The player's state on one quest map.
struct QuestMapStatus : RefCounted {
  int Id = 0;
  int PlayableCount = 0;  // Lives left today.
  int ClearedOrder = 0;   // Of the furthest block; 0 for none.
  RECORD(QuestMapStatus, Id, PlayableCount, ClearedOrder);

  /// Whether a block that has not been cleared can be played today.
  bool IsNew() const;
};

/// Quest maps and their lives.
struct IQuestService : Service<IQuestService> {
  OPERATION(GetStatusAsync, Array<Ref<QuestMapStatus>>());
  /// Answers the new amounts of the stocks spent.
  MARKED_OPERATION(UseRequestToken, RecoveryAsync, Map<int, int>(int mapId));
  /// Answers the play index.
  MARKED_OPERATION(UseRequestToken, StartAsync, std::int64_t(int blockId, bool afterRecovery));
  MARKED_OPERATION(UseRequestToken, FinishAsync,
                   Ref<LiveResult>(Ref<LiveFinishRequest> request, int chartId, int deckId));
};

}  // namespace Shared
