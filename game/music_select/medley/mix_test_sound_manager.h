#pragma once

#include "game/live/sound/sound_manager_base.h"

namespace Game {

/// Plays a few seconds around the transition between two songs of a medley.
class MixTestSoundManager : public SoundManagerBase {
  COMPONENT(MixTestSoundManager, SoundManagerBase);

 public:
  /// Both songs are silent when it ends, however it ends.
  Task<> PlayAsync(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next, CancellationToken token);

 private:
  Task<> FadeAsync(float from, float to, CancellationToken token);
};

}  // namespace Game
