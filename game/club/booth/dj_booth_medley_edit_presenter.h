#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

class MedleyMusicSelectWindowView;
class MusicSelectModule;
class TutorialNavigator;

/// Chooses the songs of one of the player's booth medleys over the song picker, and goes back to the club.
class DJBoothMedleyEditPresenter : public StandardSceneBase {
  COMPONENT(DJBoothMedleyEditPresenter, StandardSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<DJBoothMedley> medley);
  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<DJBoothMedley> medley, Array<int> musicIds);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MedleyMusicSelectWindowView> _musicSelectWindow;
  Ref<TutorialNavigator> _tutorialNavigator;
};

}  // namespace Game
