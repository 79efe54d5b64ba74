#pragma once

#include "game/challenges/live/challenge_live_presenter_base.h"

namespace Game {

/// One chart of a graded run, played on the run's life under the play id that chains it to the chart before.
class GradeLivePresenter : public ChallengeLivePresenterBase {
  COMPONENT(GradeLivePresenter, ChallengeLivePresenterBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{});

  /// Plays the live start's cut-in for the deck, then opens the run's current chart. A refused start leaves the
  /// caller's screen as it was.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller) {
    return StartWithCutinAsync<GradeLivePresenter>(startInfo, caller);
  }
  /// Opens the run's next chart straight from the results of the chart before it.
  static Task<> PlayNextAsync();

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);

 private:
  std::int64_t PlayId() const override;
};

}  // namespace Game
