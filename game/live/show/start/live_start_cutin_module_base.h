#pragma once

#include "engine/audio/playback.h"
#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"
#include "pumice/scene/module_base.h"

namespace Game {

struct CharacterMaster;

/// Introduces the members, and covers the screen while the live's scene loads. That change of scene closes it.
class LiveStartCutinModuleBase : public ModuleBase {
  COMPONENT(LiveStartCutinModuleBase, ModuleBase);

 public:
  /// Hides the caller, uncovers the live, and lets the voice finish.
  Task<> CloseAsync() override;
  /// For a live whose scene did not open: takes the cover away from the caller, which stays as it was.
  Task<> WithdrawAsync();
  /// Awaits the load of a live's scene. One that does not open, say for a refused start, takes the cover away and
  /// lets links in again before its failure goes on.
  static Task<> OpenLiveOrWithdrawAsync(Task<> opening);

 protected:
  /// Ends when the screen is covered. `character`, if any, calls out the start.
  Task<> ShowAsync(Ref<ModuleBase> caller, Ref<CharacterMaster> character);
  void PlayStartSound(OutgameSE sound);

 private:
  Ref<Animation> _animation;
  Ref<AudioPlayer> _voicePlayer;
  Playback _voicePlayback;
  Playback _sePlayback;
  Weak<ModuleBase> _caller;
};

}  // namespace Game
