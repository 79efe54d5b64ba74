/*
 * Fits a saved setting to the screen's present keys and groups, and passes each update on to the
 * save data and then to the subscribers. `InitializeSetting` has to run once the labels are filled
 * in, because the default and the repair are both built from them. After that the current setting
 * is read back from the save data, and the default stands in while nothing is stored.
 */
#include "game/ui/sort_filter/sort_filter_model.h"

#include "game/masters/text/defined_game_text_type.h"

namespace Game {

Ref<SortFilterSetting> SortFilterModelBase::CurrentSetting() const {
  const auto saved = _saveData->GetSortFilterSetting();
  return saved ? saved : _defaultSetting;
}

void SortFilterModelBase::UpdateSetting(Ref<SortFilterSetting> setting) {
  _saveData->SetSortFilterSetting(std::move(setting));
  _saveData->Save();
  _onUpdateSetting.OnNext(CurrentSetting());
}

void SortFilterModelBase::ToggleSortDirection() {
  using enum SortDirection;
  const auto current = CurrentSetting();
  UpdateSetting(New<SortFilterSetting>(current->SortType(),
                                       current->SortDirection() == Ascending ? Descending : Ascending,
                                       current->FilterValues(), current->OverwriteFilterValues()));
}

bool SortFilterModelBase::IsFilterEnable() const {
  const Choices choices = CurrentSetting()->OuterFilterValues();
  // Position 0 is the "all" entry, so a group whose ticks include it is not narrowed. Choices the
  // screen forces count here as well.
  return Range(0, choices.Count()).Except(HasNotAllFilterIndexes()).Any([&](int group) {
    return !choices[group].Contains(0);
  });
}

SortFilterModelBase::Choices SortFilterModelBase::GetDefaultFilterValues() const {
  return Choices::Repeat({0}, _filterLabels.Count());
}

std::string SortFilterModelBase::AllLabel() { return GameText::All; }

void SortFilterModelBase::InitializeSetting(Ref<ISortFilterSaveData> saveData, const Choices& overwriteValues) {
  _saveData = std::move(saveData);
  _defaultSetting = New<SortFilterSetting>(_saveData->DefaultSortId(), SortDirection::Descending,
                                           GetDefaultFilterValues(), overwriteValues);
  if (const auto saved = _saveData->GetSortFilterSetting()) {
    // A loaded setting carries no forced choices, so this visit's are attached here. Nothing is
    // written out at this point.
    _saveData->SetSortFilterSetting(Repair(*saved)->GetOverwrittenFilter(overwriteValues));
  }
}

Ref<SortFilterSetting> SortFilterModelBase::Repair(const SortFilterSetting& saved) const {
  const Choices choices = _defaultSetting->FilterValues().SelectIndexed([&](const Set<int>& fallback, int group) {
    if (!saved.FilterValues().HasIndex(group)) return fallback;
    Set<int> ticks = saved.FilterValues()[group];
    // In a group of five labels, saved ticks {2, 9} become {2}, and {9} alone gives way to the
    // default. A set that was saved empty stays empty.
    const int dropped = ticks.RemoveAll([&](int choice) { return !HasChoice(group, choice); });
    return dropped > 0 && ticks.IsEmpty() ? fallback : ticks;
  });
  const int sortType = _sortLabels.HasIndex(saved.SortType()) ? saved.SortType() : _defaultSetting->SortType();
  return New<SortFilterSetting>(sortType, saved.SortDirection(), choices);
}

}  // namespace Game
