#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ChartModel;
class MusicDetailWindowView;
class MusicSelectModule;
class QuestMapModel;

/// The song of a block on a map that resets: any solo chart, then the player's own deck and settings.
class QuestMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(QuestMusicSelectPresenter, StandardSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<QuestMapModel> model, bool afterRecovery);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> DecideAsync(Ref<ChartModel> chart);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;

  Ref<QuestMapModel> _model;
  bool _afterRecovery = false;
};

}  // namespace Game
