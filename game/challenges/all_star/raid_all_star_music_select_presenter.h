#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChartModel;
class MusicDetailWindowView;
class MusicSelectModule;

/// The song of a raid boss fought with the event's all-star deck: any solo song. A decided chart goes on to the
/// event's all-star deck, with a deck object of its own.
class RaidAllStarMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(RaidAllStarMusicSelectPresenter, StandardSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<RaidBossMaster> boss);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<ChartModel> chart);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;

  Ref<RaidBossMaster> _boss;
};

}  // namespace Game
