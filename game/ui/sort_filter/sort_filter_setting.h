#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/consts/sort_direction.h"

namespace Game {

/// One choice of sort key, direction and filter ticks. It never changes; a new choice is a new setting.
class SortFilterSetting : public RefCounted {
 public:
  /// For each filter group, the positions that are ticked. Among overwrite values, an absent set forces nothing.
  using Choices = Array<Set<int>>;

  SortFilterSetting() = default;
  SortFilterSetting(int sortType, Shared::SortDirection direction, Choices filterValues, Choices overwriteValues = {});

  int SortType() const { return _sortType; }
  Shared::SortDirection SortDirection() const { return _sortDirection; }
  const Choices& FilterValues() const { return _filterValues; }
  /// What the screen forces for this visit. Never saved.
  const Choices& OverwriteFilterValues() const { return _overwriteFilterValues; }
  bool IsOverwritten(int group) const { return !_overwriteFilterValues.ElementAtOrDefault(group).IsAbsent(); }
  /// What the list is filtered by.
  Choices OuterFilterValues() const;
  Ref<SortFilterSetting> GetOverwrittenFilter(Choices overwriteValues) const;

  void OnBeforeSerialize();
  void OnAfterDeserialize();
  RECORD(SortFilterSetting, _sortType, _sortDirection, _filterValuesSaveString);

 private:
  int _sortType = 0;
  Shared::SortDirection _sortDirection{};
  Choices _filterValues;
  Choices _overwriteFilterValues;
  Array<std::string> _filterValuesSaveString;
};

/// Where a screen keeps its setting.
class ISortFilterSaveData {
 public:
  virtual ~ISortFilterSaveData() = default;
  /// Empty until one is first stored.
  virtual Ref<SortFilterSetting> GetSortFilterSetting() const = 0;
  virtual void SetSortFilterSetting(Ref<SortFilterSetting> setting) = 0;
  virtual int DefaultSortId() const = 0;
  virtual void Save() = 0;
};

/// A saved record with a setting. A subclass lists `_sortFilterSetting` in its `RECORD`.
template <class T>
class SortFilterSaveData : public SaveData<T>, public ISortFilterSaveData {
 public:
  Ref<SortFilterSetting> GetSortFilterSetting() const override { return _sortFilterSetting; }
  void SetSortFilterSetting(Ref<SortFilterSetting> setting) override { _sortFilterSetting = std::move(setting); }
  int DefaultSortId() const override { return 0; }
  /// Behind the frame: a disk that refuses it costs the player a choice made again at the next visit.
  void Save() override { SaveData<T>::SaveOrLater(); }

 protected:
  Ref<SortFilterSetting> _sortFilterSetting;
};

}  // namespace Game
