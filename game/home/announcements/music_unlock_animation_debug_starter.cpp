/*
 * Starts the music unlock animation on its own for debugging, with the first song of the master
 * list.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/home/announcements/music_unlock_animation_module.h"
#include "game/masters/music/music_master.h"

namespace Game {
namespace {

class MusicUnlockAnimationDebugStarter : public ZVNDebugStarter<MusicUnlockAnimationModule> {
  COMPONENT(MusicUnlockAnimationDebugStarter, ZVNDebugStarter<MusicUnlockAnimationModule>);

 protected:
  Task<> InitializeAsync(Ref<MusicUnlockAnimationModule> scene) override {
    // The performance is let go, not awaited, so initialization returns at once; the callback's
    // captured reference keeps the scene.
    ShowOnceOpenAsync(scene, [scene] { return scene->PlayAsync(MusicMaster::GetList().First()); }).Forget();
    return {};
  }
};

}  // namespace

REGISTER(MusicUnlockAnimationDebugStarter);

}  // namespace Game
