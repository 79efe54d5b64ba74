#pragma once

#include "game/app/modules/zvn_module_base.h"
#include "game/masters/fwd.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class OneEachReleaseAnimationView;

/// A locked record that the player taps open, and then the song that it held.
class MusicUnlockAnimationModule : public ZVNModuleBase {
  COMPONENT(MusicUnlockAnimationModule, ZVNModuleBase);

 public:
  /// Ends with the player's last tap. Taps count even while input is blocked.
  Task<> PlayAsync(Ref<MusicMaster> music);

 private:
  Task<> WaitForTapAsync();

  /// The lock's arrival, and its breaking.
  Array<Ref<PlayableDirector>> _animations;
  Ref<OneEachReleaseAnimationView> _releaseAnimation;
  Ref<GameObject> _tapPrompt;
};

}  // namespace Game
