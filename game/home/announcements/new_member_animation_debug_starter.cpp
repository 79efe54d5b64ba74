/*
 * Starts the new member announcements on their own for debugging. The record of gachas already
 * announced is cleared and saved on awakening, ahead of the module's own reading of it.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/home/announcements/new_member_animation_module.h"

namespace Game {
namespace {

/// Every open gacha is announced again.
class NewMemberAnimationDebugStarter : public ZVNDebugStarter<NewMemberAnimationModule> {
  COMPONENT(NewMemberAnimationDebugStarter, ZVNDebugStarter<NewMemberAnimationModule>);

 protected:
  Task<> AwakeAsync() override {
    const auto saveData = GachaSaveData::Load();
    saveData->CheckedLoginGachaIDs.Clear();
    saveData->Save();
    return {};
  }
  Task<> InitializeAsync(Ref<NewMemberAnimationModule> scene) override {
    // Not awaited, so initialization finishes without waiting for the performance to end.
    ShowOnceOpenAsync(scene, [scene] { return scene->PlayAnimationAsync(); }).Forget();
    return {};
  }
};

}  // namespace

REGISTER(NewMemberAnimationDebugStarter);

}  // namespace Game
