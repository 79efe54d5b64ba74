#pragma once

#include <functional>

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// The live in the middle of a story: the story's unit, its display settings and assists for this live only, and
/// back to the story when it ends.
class ADVLivePresenter : public ModuleBase {
  COMPONENT(ADVLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  /// Starts the story's live from `caller`, with nothing asked: deep links off, the cut-in of the story's unit, then
  /// this scene, which is still loading when this ends. A refused start takes the cut-in away, and `onRefused` runs.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller,
                           std::function<Task<>()> onRefused = nullptr);

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 protected:
  void OnDestroy() override;

 private:
  Ref<LiveMainPresenter> _mainModule;
  std::int64_t _playId = 0;
};

}  // namespace Game
