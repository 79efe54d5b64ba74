#pragma once

#include "game/challenges/live/challenge_live_presenter_base.h"
#include "shared/services/championship_service.h"

namespace Game {

/// A set list of the championship, which waits for its group to be complete before it plays.
class ChampionshipLivePresenter : public ChallengeLivePresenterBase {
  COMPONENT(ChampionshipLivePresenter, ChallengeLivePresenterBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{});

  /// Plays the live start's cut-in for the deck, then opens the live. A refused start leaves the caller's screen.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller) {
    return StartWithCutinAsync<ChampionshipLivePresenter>(startInfo, caller);
  }

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  /// Waits for the group first.
  Task<> FinishOpenAsync() override;

 private:
  std::int64_t PlayId() const override { return _playId; }

  /// Counts the group's members and the time left until the wait gives up, every frame until it ends.
  Task<> WaitForGroupAsync();

  Ref<GameObject> _waitingView;
  Ref<Text> _waitingDetail;

  Ref<LiveStartInfo> _startInfo;
  std::int64_t _playId = 0;
  Ref<SyncServerInfo> _syncInfo;
  /// When the wait for the group gives up, on the unscaled clock.
  double _waitEnd = 0;
};

}  // namespace Game
