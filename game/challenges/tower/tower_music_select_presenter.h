#pragma once

#include "game/challenges/all_star/tower_stage_list_data.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChartModel;
class MusicDetailWindowView;
class MusicSelectModule;

/// The songs of one tower floor. A decided chart goes on to the tower's deck, with a deck of its own.
class TowerMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(TowerMusicSelectPresenter, StandardSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<TowerStageListData> stage);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<ChartModel> chart);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;

  Ref<TowerStageListData> _stage;
};

}  // namespace Game
