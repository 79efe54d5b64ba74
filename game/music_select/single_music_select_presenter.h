#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/enums/music_enums.h"

namespace Game {

class ChartModel;
class LiveStartInfo;
class MusicDetailWindowView;
class MusicSelectModule;
class SongSelectPurpose;

/// What a solo live's song is chosen for. The default is a free live.
struct SingleMusicSelectParam {
  /// When there are any, only these songs are listed, starting at `FilteredDifficulty`.
  Array<int> FilteredMusicIds;
  ChartDifficulty FilteredDifficulty = ChartDifficulty::Easy;
  /// What another feature has the live chosen for; none for a free live.
  Ref<SongSelectPurpose> Purpose;
  bool RecordTechnicalScore = false;
};

/// The screen on which the player chooses the chart of a solo live.
class SingleMusicSelectPresenter : public StandardSceneBase {
  COMPONENT(SingleMusicSelectPresenter, StandardSceneBase);
  // The song that was chosen before plays on.
  MARKS(BGM{});

 public:
  static Task<> LoadAsync(SingleMusicSelectParam param = {});

  using Base::InitializeAsync;
  Task<> InitializeAsync(SingleMusicSelectParam param);
  Task<> FinishOpenAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  /// The purpose's own picker, for the screen that is opening.
  const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const override;
  Task<> InitializePickerAsync();

  bool ForcesMovie() const;
  Task<> DecideAsync(Ref<ChartModel> chart);
  Ref<LiveStartInfo> CreateStartInfo(const Ref<ChartModel>& chart) const;
  Task<> SkipLiveAsync();

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MusicDetailWindowView> _detailWindow;
  Ref<GameObject> _movieModeButtonCover;
  Ref<Button> _liveSkipButton;

  SingleMusicSelectParam _param;
  Task<> _deciding;
};

}  // namespace Game
