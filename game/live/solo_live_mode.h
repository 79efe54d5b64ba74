#pragma once

#include "game/live/live_mode.h"

namespace Game {

/// A live of songs chosen from the song list: one song, played for real, rehearsed or recorded. The modes that the
/// server starts and finishes as it does a solo live derive from it.
class SoloLiveMode : public LiveMode {
 public:
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override;
  Task<Ref<Shared::LiveResult>> FinishAsync(Ref<LiveStartInfo> info,
                                            Ref<Shared::LiveFinishRequest> request) const override;
};

}  // namespace Game
