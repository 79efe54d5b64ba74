/*
 * Declares the training scene's module, which links the main live presenter to the practice tools.
 */
#pragma once

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;
class TrainingLiveManager;

/// Practice on one chart, without cost, reward or results.
class TrainingLivePresenter : public ModuleBase {
  COMPONENT(TrainingLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> FinishOpenAsync() override;

 private:
  Ref<LiveMainPresenter> _main;
  // Not among the registered fields: InitializeAsync looks it up under _main, so it is unset
  // before then.
  Ref<TrainingLiveManager> _training;
};

}  // namespace Game
