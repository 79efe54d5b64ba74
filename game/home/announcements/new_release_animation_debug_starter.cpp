/*
 * Plays the release announcement on demand by first rewriting the save data, so that only the
 * leading songs count as unseen, and then running the module's animation once its scene is open.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/home/announcements/new_release_animation_module.h"
#include "game/home/announcements/new_release_save_data.h"
#include "game/masters/music/music_master.h"

namespace Game {
namespace {

/// The first `_clearNum` songs that can be shown are announced as new.
class NewReleaseAnimationDebugStarter : public ZVNDebugStarter<NewReleaseAnimationModule> {
  COMPONENT(NewReleaseAnimationDebugStarter, ZVNDebugStarter<NewReleaseAnimationModule>);

 protected:
  Task<> AwakeAsync() override {
    const auto saveData = NewReleaseSaveData::Load();
    saveData->CheckedLoginMusicIDs.Clear();
    // With ten showable songs and a count of 4, six are noted as seen. At least one must be noted,
    // since an empty set is read as a new device's.
    for (const auto& song : NewReleaseSaveData::ValidMusicMasters().Skip(_clearNum))
      saveData->CheckedLoginMusicIDs.Add(song->Id);
    saveData->Save();
    return {};
  }
  Task<> InitializeAsync(Ref<NewReleaseAnimationModule> scene) override {
    ShowOnceOpenAsync(scene, [scene] { return scene->PlayAnimationAsync(); }).Forget();
    return {};
  }

 private:
  int _clearNum = 4;
};

}  // namespace

REGISTER(NewReleaseAnimationDebugStarter, _clearNum);

}  // namespace Game
