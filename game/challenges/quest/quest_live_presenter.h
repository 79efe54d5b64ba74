#pragma once

#include "game/challenges/live/challenge_live_presenter_base.h"
#include "game/masters/fwd.h"

namespace Game {

class ChartModel;

/// A block of a quest map, played on its own chart, deck, stage and settings.
class QuestLivePresenter : public ChallengeLivePresenterBase {
  COMPONENT(QuestLivePresenter, ChallengeLivePresenterBase);

 public:
  MARKS(IgnoreBackScene{}, PausesItself{}, NeedsContext{});

  /// The live of a block on all that the block fixes, which returns to the quest map. `afterRecovery`: its play was
  /// bought back just before.
  static Ref<LiveStartInfo> StartInfoOf(Ref<QuestBlockMaster> block, Ref<ChartMaster> chart, bool afterRecovery);
  /// The same on a chart that the player chose, as the song pick lists it, and on the player's deck.
  static Ref<LiveStartInfo> StartInfoOfChosen(Ref<QuestBlockMaster> block, Ref<ChartModel> chart, bool afterRecovery);
  /// Overwrites the settings in memory with the block's presets; the player's stored ones come back after the live.
  static void ApplyPresets(const QuestBlockMaster& block);

  using ModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<QuestBlockMaster> block, bool afterRecovery, Ref<ChartMaster> chosenChart);
  /// A block of a map that resets, prepared by the deck select: the player's own settings and deck.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo);
  /// The presets end with the live.
  void OnDestroy() override;

 private:
  static Ref<LiveStartInfo> Prepared(Ref<LiveStartInfo> info);
  std::int64_t PlayId() const override { return _playId; }

  std::int64_t _playId = 0;
};

}  // namespace Game
