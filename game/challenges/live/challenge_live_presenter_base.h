#pragma once

#include "game/app/startup/application_manager.h"
#include "game/live/show/start/live_start_cutin_module_base.h"
#include "pumice/scene/module_base.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// The scene of a live that a challenge mode opens itself: the live core as its module, the song's banner while it
/// opens, and then the whole live under the play id that the mode's start was given. The assists that the live
/// switched off in memory are read again from the store after it.
class ChallengeLivePresenterBase : public ModuleBase {
  COMPONENT(ChallengeLivePresenterBase, ModuleBase);

 public:
  /// A shared link waits until the player has left the live and its results: a run or a counted play is never
  /// abandoned for it.
  MARKS(Uninterruptible{});

  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  void OnDestroy() override;

 protected:
  /// Plays the live start's cut-in for the deck, then opens the live. A refused start leaves the caller's screen.
  template <class Presenter>
  static Task<> StartWithCutinAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller) {
    co_await ShowCutinAsync(*startInfo, caller);
    LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(SceneManager::LoadSceneAsync<Presenter>(startInfo)).Forget();
  }

  virtual std::int64_t PlayId() const = 0;

  Ref<LiveMainPresenter> _mainModule;

 private:
  static Task<> ShowCutinAsync(const LiveStartInfo& startInfo, Ref<ModuleBase> caller);
};

}  // namespace Game
