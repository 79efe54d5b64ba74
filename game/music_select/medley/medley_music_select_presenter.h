#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Shared {
struct HiddenMusicInfo;
}

namespace Game {

class MedleyMusicSelectWindowView;
class MusicSelectModule;
struct MedleySlots;

/// The screen on which the player picks and orders the songs of a medley.
class MedleyMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(MedleyMusicSelectPresenter, StandardSceneBase);
  // The song that was chosen before plays on.
  MARKS(BGM{});

 public:
  /// With every slot empty.
  static Task<> LoadAsync();

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<MedleySlots> slots);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Array<int> musicIds);
  Task<> RevealAsync(Ref<HiddenMusicInfo> hidden);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MedleyMusicSelectWindowView> _musicSelectWindow;
};

}  // namespace Game
