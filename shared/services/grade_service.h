#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/clear_info.h"
#include "shared/services/live_finish.h"

namespace Shared {

/// Starts one chart of a graded run.
struct GradeStartRequest : RefCounted {
  std::int64_t PlayId = 0;  // 0 for the first chart, then what the last start returned.
  int GradeId = 0;
  int ChartId = 0;
  int DeckId = 0;
  RECORD(GradeStartRequest, PlayId, GradeId, ChartId, DeckId);
};

/// Graded runs: several charts in a row on one life.
struct IGradeService : Service<IGradeService> {
  /// Answers the run's play id.
  MARKED_OPERATION(UseRequestToken, StartAsync, std::int64_t(Ref<GradeStartRequest> request));
  MARKED_OPERATION(UseRequestToken, FinishAsync, Ref<ClearInfo>(Ref<LiveFinishRequest> request));
};

}  // namespace Shared
