#pragma once

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"
#include "shared/services/championship_service.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// A set list of the championship, which waits for its group to be complete before it plays.
class ChampionshipLivePresenter : public ModuleBase {
  COMPONENT(ChampionshipLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{});

  /// Plays the live start's cut-in for the deck, then opens the live. A refused start leaves the caller's screen.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller);

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  void OnDestroy() override;

 private:
  Ref<LiveMainPresenter> _mainModule;
  Ref<GameObject> _waitingView;

  Ref<LiveStartInfo> _startInfo;
  std::int64_t _playId = 0;
  Ref<SyncServerInfo> _syncInfo;
};

}  // namespace Game
