#pragma once

#include "game/app/startup/application_manager.h"
#include "pumice/scene/module_base.h"
#include "shared/objects/card.h"

namespace Game {

class LiveMainPresenter;
class LiveStartInfo;

/// The live of a tower floor or of a raid boss fought with the all-star deck: the deck's skills come up in an order
/// drawn anew each time, and four of its characters stand on the stage.
class AllStarLivePresenter : public ModuleBase {
  COMPONENT(AllStarLivePresenter, ModuleBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{}, Uninterruptible{});

  /// The start cut-in of the deck's cards, then the live. A refused start leaves the caller's screen as it was.
  static Task<> StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller);

  /// The costumes of the first `count` figures of a tower's stage: the cards in a shuffled order, one for each
  /// character, shuffled again once every character has come round.
  static Array<int> GetRandomClubCards(const Array<Ref<Card>>& cards, int count);
  /// The same in slot order, for a raid's stage.
  static Array<int> GetClubCards(const Array<Ref<Card>>& cards, int count);

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  Task<> FinishOpenAsync() override;

 private:
  Ref<LiveMainPresenter> _mainModule;
  std::int64_t _playId = 0;
};

}  // namespace Game
