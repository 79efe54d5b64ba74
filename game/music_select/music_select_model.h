#pragma once

#include "game/app/chart_model.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/ui/sort_filter/filter_types.h"
#include "game/ui/sort_filter/sort_filter_model.h"

namespace Game {

/// The charts that a song picker lists, and which of them is selected.
class IMusicSelectModel {
 public:
  virtual ~IMusicSelectModel() = default;
  /// In the order shown.
  virtual Array<Ref<ChartModel>> CurrentFilteredData() const = 0;
  /// It may be empty, or one that is not shown.
  virtual Ref<ChartModel> GetSelectedChartModel() const = 0;
  virtual void Select(const Ref<ChartModel>& chart) = 0;
  /// Moves to another chart of the selected song, and tells whether it did.
  virtual bool SwitchChartDifficulty(ChartDifficulty difficulty) = 0;
};

/// A song list's keyword or tag search. Either replaces the other; an empty text ends both, and so does the tag that
/// is being searched for. Each search tells `onChange` once its result is in.
class MusicSearch : public RefCounted {
 public:
  explicit MusicSearch(std::function<void()> onChange) : _onChange(std::move(onChange)) {}
  /// For a list that goes while a search runs: its result is then dropped.
  void Detach() { _onChange = nullptr; }

  Task<> SearchMusicAsync(std::string keyword);
  Task<> SearchMusicByTagAsync(std::string tag);
  /// Every song passes without a search.
  bool Passes(int musicId) const { return !_filteredMusicIds || _filteredMusicIds->Contains(musicId); }
  Observable<std::string> SearchKeyword() const { return _searchKeyword; }
  Observable<std::string> SelectedTag() const { return _selectedTag; }

 private:
  void Apply(std::optional<Array<int>> musicIds, std::string keyword, std::string tag);

  std::function<void()> _onChange;
  /// None without a search.
  std::optional<Array<int>> _filteredMusicIds;
  ReactiveProperty<std::string> _searchKeyword;
  ReactiveProperty<std::string> _selectedTag;
};

/// The full song list: sorted, filtered, searched, and narrowed to the saved difficulty unless it is sorted by level.
class MusicSelectModel : public SortFilterModel<Ref<ChartModel>>, public IMusicSelectModel {
 public:
  /// Only a rated list can be narrowed to the rating's songs.
  MusicSelectModel(Ref<MusicSelectSaveData> saveData, Array<Ref<ChartModel>> charts, bool isMedley, bool isRated);
  ~MusicSelectModel() override { _search->Detach(); }

  Array<Ref<ChartModel>> CurrentFilteredData() const override;
  Ref<ChartModel> GetSelectedChartModel() const override;
  void Select(const Ref<ChartModel>& chart) override;
  /// Refuses a chart that the clear-rank filter would hide.
  bool SwitchChartDifficulty(ChartDifficulty difficulty) override;

  MusicSortType SortType() const { return static_cast<MusicSortType>(CurrentSetting()->SortType()); }
  MusicSelectDisplayMode DisplayMode() const { return _saveData->GetDisplayMode(); }
  /// Kept by the next save.
  void ToggleDisplayMode(int index) { _saveData->SetDisplayMode(static_cast<MusicSelectDisplayMode>(index)); }
  void UpdateScoreViewType(ScoreViewType type);

  const Ref<MusicSearch>& Search() const { return _search; }

 protected:
  /// A picker of other filter groups, `clearRankGroup` among them: a difficulty that it would hide is refused.
  MusicSelectModel(Ref<IChartSelectSaveData> saveData, Array<Ref<ChartModel>> charts, bool isMedley,
                   Array<FilterGroup<Ref<ChartModel>>> groups, const Choices& overwrites, int clearRankGroup);

 private:
  SortKey KeyOf(MusicSortType type, const ChartModel& chart) const;
  /// The ticks of a group; a setting without that group is first put back to the default.
  Array<int> TryGetCurrentFilterValues(int group);
  void SelectForcedChart();

  Ref<IChartSelectSaveData> _saveData;
  bool _isMedley;
  int _clearRankGroup;
  ScoreViewType _scoreViewType{};
  Ref<MusicSearch> _search = New<MusicSearch>([this] { Refresh(); });
};

/// The charts of a few given songs, at one difficulty. Nothing is saved.
class MusicSelectFilteredModel : public RefCounted, public IMusicSelectModel {
 public:
  MusicSelectFilteredModel(const Array<int>& musicIds, ChartDifficulty difficulty);

  Array<Ref<ChartModel>> CurrentFilteredData() const override;
  Ref<ChartModel> GetSelectedChartModel() const override { return _currentModel; }
  void Select(const Ref<ChartModel>& chart) override { _currentModel = chart; }
  bool SwitchChartDifficulty(ChartDifficulty difficulty) override;

 private:
  Array<Ref<ChartModel>> _models;
  Ref<ChartModel> _currentModel;
};

}  // namespace Game
