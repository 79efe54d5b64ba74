#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/live_result.h"

namespace Game {

/// Chooses songs to play next.
class RecommendMusicSelector {
 public:
  /// Up to `count` songs: the server's, and then the device's own for as long as its rules find any.
  static Array<Ref<RecommendMusicInfo>> Fill(const Ref<ChartMaster>& originalChart,
                                             const Array<Ref<RecommendMusicInfo>>& serverInfoList, int count);
};

}  // namespace Game
