#pragma once

#include "engine/core/date_time.h"
#include "engine/core/set.h"
#include "shared/fwd.h"
#include "shared/prelude.h"

namespace Shared {

/// Finds what may be recommended after a live.
class MusicRecommendHandler {
 public:
  /// The charts of every other song that is open to all players at `now`.
  static Array<Ref<Game::ChartMaster>> GetTargetCharts(Ref<Game::ChartMaster> original, const Set<int>& exceptMusicIds,
                                                       DateTime now, bool fairUseOnly);
};

}  // namespace Shared
