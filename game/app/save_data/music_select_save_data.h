#pragma once

#include "game/ui/sort_filter/sort_filter_setting.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"

namespace Game {

class DifficultySelectModel;

ENUM(MusicSelectDisplayMode, int, Carousel, Grid, OneLine);

/// What the tag panel needs of a song list's saved record.
class IMusicSelectSaveData : public ISortFilterSaveData {
 public:
  virtual bool IsOpenTagWindow() const = 0;
  virtual void SetOpenTagWindow(bool isOpen) = 0;
};

/// What every song list's record keeps for its panels: the sort and filter setting, and whether the tag panel is
/// open. The record lists both among its members.
template <class Interface>
class SongListRecord : public Interface {
 public:
  bool IsOpenTagWindow() const override { return _isOpenTagWindow; }
  void SetOpenTagWindow(bool isOpen) override { _isOpenTagWindow = isOpen; }
  Ref<SortFilterSetting> GetSortFilterSetting() const override { return _sortFilterSetting; }
  void SetSortFilterSetting(Ref<SortFilterSetting> setting) override { _sortFilterSetting = std::move(setting); }
  int DefaultSortId() const override { return 0; }

 protected:
  Ref<SortFilterSetting> _sortFilterSetting;
  bool _isOpenTagWindow = true;
};

/// What a chart picker keeps of the player's choices: the difficulty listed, the chart selected and the layout.
class IChartSelectSaveData : public IMusicSelectSaveData {
 public:
  virtual ChartDifficulty GetDifficulty(bool isMedley) const = 0;
  /// Ignores `None`, and does not save.
  virtual void SetDifficulty(ChartDifficulty difficulty, bool isMedley) = 0;
  virtual int GetSelectedChartId() const = 0;
  virtual void SetSelectedChartId(int chartId) = 0;
  /// A chart to open on, or 0.
  virtual int GetForceSelectChartId() const = 0;
  virtual MusicSelectDisplayMode GetDisplayMode() const = 0;
  virtual void SetDisplayMode(MusicSelectDisplayMode mode) = 0;
};

/// The single and medley difficulties of a picker's record; `None` reads as Easy in single mode.
ChartDifficulty PickedDifficulty(ChartDifficulty single, ChartDifficulty medley, bool isMedley);

/// The player's choices in the song picker. Each screen loads its own copy, and the last to save decides.
class MusicSelectSaveData : public SaveData<MusicSelectSaveData>, public SongListRecord<IChartSelectSaveData> {
 public:
  ChartDifficulty GetDifficulty(bool isMedley) const override;
  void SetDifficulty(ChartDifficulty difficulty, bool isMedley) override;
  int GetSelectedChartId() const override { return SelectedChartId; }
  void SetSelectedChartId(int chartId) override { SelectedChartId = chartId; }
  int GetForceSelectChartId() const override { return ForceSelectChartId; }
  MusicSelectDisplayMode GetDisplayMode() const override { return DisplayMode; }
  void SetDisplayMode(MusicSelectDisplayMode mode) override { DisplayMode = mode; }
  void ResetAndSaveRecommend();
  /// A choice for each song, which starts at the medley difficulty when there are several.
  Array<Ref<DifficultySelectModel>> CreateDifficultySelectModels(const Array<int>& musicIds) const;

  /// Behind the frame, as a cursor is: a disk that refuses it costs the player a choice made again, and the screen
  /// plays on.
  void Save() override { SaveSoon(); }

  ChartDifficulty SingleDifficulty = ChartDifficulty::Easy;
  ChartDifficulty MedleyDifficulty = ChartDifficulty::Easy;
  Shared::ScoreViewType ScoreViewType{};
  int SelectedChartId = 0;
  /// A recommended chart, which the picker opens on until the player decides one.
  int ForceSelectChartId = 0;
  MusicSelectDisplayMode DisplayMode = MusicSelectDisplayMode::OneLine;
  RECORD(MusicSelectSaveData, _sortFilterSetting, SingleDifficulty, MedleyDifficulty, ScoreViewType, _isOpenTagWindow,
         SelectedChartId, ForceSelectChartId, DisplayMode);
};

/// Whether the player has turned off the notice that tags are public.
class MusicTabSaveData : public SaveData<MusicTabSaveData> {
 public:
  bool IsSkipTagTips() const { return _isSkipTagTips; }
  void SaveSkipTagTips(bool isSkipTagTips);
  RECORD(MusicTabSaveData, _isSkipTagTips);

 private:
  bool _isSkipTagTips = false;
};

}  // namespace Game
