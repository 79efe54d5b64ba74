#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

class DifficultySelectModel;
class LiveStartInfo;
class MedleyChartDifficultySelector;
class MedleyDifficultySelectClubInfo;

/// Where a medley's songs come from, which its difficulty select shows.
struct MedleySource {
  /// A medley event's set list, whose songs count as open for as long as the set list is.
  bool IsEventSetlist = false;
};

/// The screen on which the player chooses a medley's difficulties, whoever put its songs together.
class MedleyDifficultySelectPresenter : public StandardSceneBase {
  COMPONENT(MedleyDifficultySelectPresenter, StandardSceneBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  /// The start info goes on to the deck select with its charts filled in.
  static Task<> LoadAsync(const Array<int>& musicIds, Ref<LiveStartInfo> startInfo = nullptr, MedleySource source = {});

  using Base::InitializeAsync;
  /// What `LoadAsync` hands over, for a starter that has its own songs.
  Task<> InitializeForDebugStarterAsync(Ref<LiveStartInfo> startInfo, Array<Ref<DifficultySelectModel>> models) {
    return InitializeAsync(std::move(startInfo), std::move(models), {});
  }
  Task<> FinishOpenAsync() override;

 private:
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo, Array<Ref<DifficultySelectModel>> models, MedleySource source);
  BackgroundModule::Mode BackgroundMode() const override { return _backgroundMode; }
  Task<> DecideAsync(Ref<LiveStartInfo> startInfo);

  Ref<MedleyChartDifficultySelector> _selector;
  Ref<Button> _decideButton;
  Ref<MedleyDifficultySelectClubInfo> _clubView;

  BackgroundModule::Mode _backgroundMode = BackgroundModule::Mode::Live;
};

}  // namespace Game
