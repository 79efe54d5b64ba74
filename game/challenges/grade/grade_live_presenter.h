#pragma once

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// One chart of a graded run, played on the run's life under the play id that chains it to the chart before.
class GradeLivePresenter : public ModuleBase {
  COMPONENT(GradeLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{});

  /// Plays the live start's cut-in for the deck, then opens the run's current chart. A refused start leaves the
  /// caller's screen as it was.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller);
  /// Opens the run's next chart straight from the results of the chart before it.
  static Task<> PlayNextAsync();

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  void OnDestroy() override;

 private:
  Ref<LiveMainPresenter> _mainModule;
};

}  // namespace Game
