#pragma once

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// A song or a medley that is played alone.
class SingleLivePresenter : public ModuleBase {
  COMPONENT(SingleLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  using ModuleBase::InitializeAsync;
  /// Prepares the live, and only then pays for it.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  /// Prepares the live without telling the server, for a developer's starter: it plays without a play index, and its
  /// results are a sample.
  Task<> PrepareAsync(Ref<LiveStartInfo> startInfo);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  Task<> ExplainToBeginnerAsync();

  Ref<LiveMainPresenter> _main;
  std::int64_t _playIdx = 0;
};

}  // namespace Game
