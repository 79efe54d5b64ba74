#pragma once

#include "game/app/save_data/music_select_save_data.h"
#include "game/events/rave/music_select/rave_song_filters.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/music_select_module.h"
#include "game/ui/sort_filter/sort_filter_view.h"

namespace Game {

class RaveMusicSelectHintView;

/// The player's choices in the recording live's song picker, kept apart from the free live's.
class RecordingMusicSelectSaveData : public SaveData<RecordingMusicSelectSaveData>,
                                     public SongListRecord<IChartSelectSaveData> {
 public:
  ChartDifficulty GetDifficulty(bool isMedley) const override {
    return PickedDifficulty(SingleDifficulty, MedleyDifficulty, isMedley);
  }
  void SetDifficulty(ChartDifficulty difficulty, bool isMedley) override {
    if (difficulty != ChartDifficulty::None) (isMedley ? MedleyDifficulty : SingleDifficulty) = difficulty;
  }
  int GetSelectedChartId() const override { return SelectedChartId; }
  void SetSelectedChartId(int chartId) override { SelectedChartId = chartId; }
  int GetForceSelectChartId() const override { return ForceSelectChartId; }
  MusicSelectDisplayMode GetDisplayMode() const override { return DisplayMode; }
  void SetDisplayMode(MusicSelectDisplayMode mode) override { DisplayMode = mode; }
  /// A cursor, as the music select's own.
  void ResetAndSaveRecommend() {
    ForceSelectChartId = 0;
    SaveSoon();
  }
  /// Behind the frame, as the music select's own.
  void Save() override { SaveSoon(); }

  ChartDifficulty SingleDifficulty = ChartDifficulty::Easy;
  ChartDifficulty MedleyDifficulty = ChartDifficulty::Easy;
  int SelectedChartId = 0;
  int ForceSelectChartId = 0;
  MusicSelectDisplayMode DisplayMode = MusicSelectDisplayMode::OneLine;
  RECORD(RecordingMusicSelectSaveData, _sortFilterSetting, SingleDifficulty, MedleyDifficulty, _isOpenTagWindow,
         SelectedChartId, ForceSelectChartId, DisplayMode);
};

/// The charts of a recording live: the song list's filters and, before them, the rave's: songs in trend, the next
/// shift's hints, the trends found and whether a song is recorded yet.
class RecordingMusicSelectModel : public MusicSelectModel {
 public:
  /// Without music info no song counts as recorded or in trend.
  RecordingMusicSelectModel(Ref<RecordingMusicSelectSaveData> saveData, Array<Ref<ChartModel>> charts, bool isMedley,
                            Ref<EventRaveMusicInfo> musicInfo, Ref<RaveTrendFilterSource> hints);
};

/// The recording panel of the sort and filter window.
class RecordingMusicSortFilterView : public SortFilterViewBase<MusicRecordingFilterType, MusicSortType> {
  COMPONENT(RecordingMusicSortFilterView, SortFilterViewBase);
};

/// The song picker of a recording live: the song list with the rave's filters, and the shifts' song hints over it,
/// whose jackets select their songs.
class RecordingMusicSelectModule : public MusicSelectModule {
  COMPONENT(RecordingMusicSelectModule, MusicSelectModule);

 public:
  struct InitializeParam : MusicSelectModule::InitializeParam {
    InitializeParam(bool showLesson, MusicSelectModule::Mode mode, bool isForceFairUseOnly, bool isRated,
                    int eventMasterId, MusicHintIds nowMusicHintIds, MusicHintIds nextMusicHintIds)
        : MusicSelectModule::InitializeParam{showLesson, mode, isForceFairUseOnly, isRated},
          EventMasterId(eventMasterId),
          NowMusicHintIds(std::move(nowMusicHintIds)),
          NextMusicHintIds(std::move(nextMusicHintIds)) {}

    int EventMasterId = 0;
    MusicHintIds NowMusicHintIds;
    MusicHintIds NextMusicHintIds;
  };

  using Base::InitializeAsync;
  /// The hints that the panel fetches count in the filters from then on.
  Task<> InitializeAsync(Ref<MusicSelectWindowBase> detailWindow, InitializeParam param);

 private:
  Ref<RaveMusicSelectHintView> _hintWindow;
};

}  // namespace Game
