#pragma once

#include "game/masters/fwd.h"
#include "game/multi/multi_module_base.h"

namespace Game {

class ChartModel;
class MedleyChartDifficultySelector;
class MultiTicker;
class PreLiveModule;

/// The last step before a room's live: each player's charts and the usual options, before the server's deadline.
class MultiDifficultySelectPresenterBase : public MultiModuleBase {
  COMPONENT(MultiDifficultySelectPresenterBase, MultiModuleBase);
  MARKS(IgnoreBackScene{}, NeedsContext{}, Uninterruptible{});

 public:
  using Base::InitializeAsync;
  /// `musicIds` are the songs of the live: one, or in a medley each seat's.
  virtual Task<> InitializeAsync(Array<int> musicIds, DateTime deadline);
  Task<> FinishOpenAsync() override;

  /// The charts in playing order; a song without a chart of the player's gets none.
  static Array<Ref<ChartModel>> CreateCharts(const Array<int>& sortedMusicIds, Array<Ref<ChartModel>> chartModels);

 private:
  Task<> RecoverVoltageAsync();
  Task<> SendAsync();
  Task<> StartLiveAsync(Array<int> sortedMusicIds);

  Module<PreLiveModule, SlotPolicy::ForceUnload> _preLiveModule;
  Ref<MultiDeadLineTimer> _timer;
  Ref<MultiUserStatus> _userStatus;
  Array<Ref<MultiMatchingUserView>> _userViews;
  Ref<MedleyChartDifficultySelector> _selector;
  Ref<MultiTicker> _awaitingTicker;

  Ref<RaidBossMaster> _raidBoss;
  Array<Ref<ChartModel>> _charts;
  bool _isSent = false;
  bool _isLiveStarting = false;
};

/// For single songs and battles, after the roulette.
class MultiDifficultySelectPresenter : public MultiDifficultySelectPresenterBase {
  COMPONENT(MultiDifficultySelectPresenter, MultiDifficultySelectPresenterBase);
};

/// For medleys: every seat's song, labelled as asked for or drawn at random.
class MultiMedleyDifficultySelectPresenter : public MultiDifficultySelectPresenterBase {
  COMPONENT(MultiMedleyDifficultySelectPresenter, MultiDifficultySelectPresenterBase);

 public:
  Task<> InitializeAsync(Array<int> musicIds, DateTime deadline) override;

 private:
  Array<Ref<Text>> _isRandomLabels;
};

}  // namespace Game
