#pragma once

#include "engine/reactive/subject.h"
#include "game/ui/sort_filter/sort_filter_items.h"
#include "game/ui/sort_filter/sort_filter_setting.h"

namespace Game {

/// The part of `SortFilterModel` that does not depend on the elements' type: the setting, and what the panel shows.
class SortFilterModelBase : public RefCounted {
 public:
  using Choices = SortFilterSetting::Choices;

  /// The saved setting, or else the default.
  Ref<SortFilterSetting> CurrentSetting() const;
  // Each of these saves at once and then publishes.
  void UpdateSetting(Ref<SortFilterSetting> setting);
  void ToggleSortDirection();
  virtual void ResetAll() { UpdateSetting(_defaultSetting); }
  /// Publishes the setting again, unchanged and without saving, for a change in what it is applied to.
  void Refresh() { _onUpdateSetting.OnNext(CurrentSetting()); }
  Observable<Ref<SortFilterSetting>> OnUpdateSetting() const { return _onUpdateSetting; }

  /// Whether a group that has an "all" entry is narrowed.
  virtual bool IsFilterEnable() const;
  virtual Choices GetDefaultFilterValues() const;
  /// The groups that get no "all" entry.
  virtual Array<int> HasNotAllFilterIndexes() const { return {}; }
  /// Whether a saved tick can stand in the group: by default, one of its labels.
  virtual bool HasChoice(int group, int choice) const { return _filterLabels[group].HasIndex(choice); }

  bool HasSort() const { return _sortLabels.Any(); }
  bool HasFilter() const { return _filterLabels.Any(); }
  const Array<SortLabel>& SortLabels() const { return _sortLabels; }
  const Array<Array<std::string>>& FilterLabels() const { return _filterLabels; }

 protected:
  static std::string AllLabel();
  void InitializeSetting(Ref<ISortFilterSaveData> saveData, const Choices& overwriteValues);

  Array<SortLabel> _sortLabels;
  Array<Array<std::string>> _filterLabels;

 private:
  /// Fits a setting that was saved when the screen had other keys, groups or choices.
  Ref<SortFilterSetting> Repair(const SortFilterSetting& saved) const;

  Ref<ISortFilterSaveData> _saveData;
  Ref<SortFilterSetting> _defaultSetting;
  Subject<Ref<SortFilterSetting>> _onUpdateSetting;
};

/// A screen's whole list with its sort keys and filter groups. A subclass calls `Initialize` from its constructor.
/// An element passes a group by any ticked choice, and must pass every group.
template <class T>
class SortFilterModel : public SortFilterModelBase {
 public:
  const Array<T>& AllData() const { return _allData; }
  const Array<SortItem<T>>& AllSortItems() const { return _allSortItems; }
  /// With the "all" entry first, where a group has one.
  const Array<FilterGroup<T>>& AllFilterItems() const { return _allFilterItems; }

  /// Worked out anew on each call. Elements with equal keys keep their order in both directions.
  virtual Array<T> CurrentFilteredData() const {
    const auto setting = CurrentSetting();
    const Choices choices = setting->OuterFilterValues();
    Array<T> kept = _allData;
    for (int index = 0; index < std::min(choices.Count(), _allFilterItems.Count()); ++index) {
      const FilterGroup<T>& group = _allFilterItems[index];
      kept = kept.Where([&](const T& element) {
        return choices[index].Items().Any(
            [&](int choice) { return group.HasIndex(choice) && group[choice].IsMatch(element); });
      });
    }
    if (!HasSort()) return kept;

    const SortItem<T>& order = _allSortItems[setting->SortType()];
    if (order.Sorter) return order.Sorter(kept);
    if (setting->SortDirection() == SortDirection::Ascending) return kept.OrderBy(order.SortParameterGetter);
    return kept.OrderByDescending(order.SortParameterGetter);
  }

 protected:
  /// `overwriteValues` has an entry for each group, or is left out.
  void Initialize(Array<T> allData, Ref<ISortFilterSaveData> saveData, Array<SortItem<T>> sortItems,
                  Array<FilterGroup<T>> filterGroups = {}, const Choices& overwriteValues = {}) {
    _allData = std::move(allData);
    _allSortItems = std::move(sortItems);
    _allFilterItems = std::move(filterGroups);
    _sortLabels = _allSortItems;
    for (int index = 0; auto& group : _allFilterItems) {
      if (!HasNotAllFilterIndexes().Contains(index++)) group.Insert(0, {AllLabel(), [](const T&) { return true; }});
      _filterLabels.Add(group.Select([](const FilterItem<T>& item) { return item.Name; }));
    }
    InitializeSetting(std::move(saveData), overwriteValues);
  }

 private:
  Array<T> _allData;
  Array<SortItem<T>> _allSortItems;
  Array<FilterGroup<T>> _allFilterItems;
};

}  // namespace Game
