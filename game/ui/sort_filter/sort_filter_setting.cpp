/*
 * Keeps filter ticks as sets of positions in memory and as one string for each group in the saved
 * record. The two serializer hooks convert between the forms, so code that reads a setting deals
 * with the sets. Forced choices are not part of the record and have to be attached again after
 * loading.
 */
#include "game/ui/sort_filter/sort_filter_setting.h"

#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD(SortFilterSetting);

SortFilterSetting::SortFilterSetting(int sortType, Shared::SortDirection direction, Choices filterValues,
                                     Choices overwriteValues)
    : _sortType(sortType),
      _sortDirection(direction),
      _filterValues(std::move(filterValues)),
      _overwriteFilterValues(std::move(overwriteValues)) {}

SortFilterSetting::Choices SortFilterSetting::OuterFilterValues() const {
  return _filterValues.SelectIndexed([this](const Set<int>& stored, int group) {
    return IsOverwritten(group) ? _overwriteFilterValues[group] : stored;
  });
}

Ref<SortFilterSetting> SortFilterSetting::GetOverwrittenFilter(Choices overwriteValues) const {
  return New<SortFilterSetting>(_sortType, _sortDirection, _filterValues, std::move(overwriteValues));
}

// Ticks {3} and an empty set become "3" and "", so a group with nothing ticked still keeps its
// place in the array.
void SortFilterSetting::OnBeforeSerialize() {
  _filterValuesSaveString = _filterValues.Select([](const Set<int>& positions) { return Join(",", positions); });
}

void SortFilterSetting::OnAfterDeserialize() {
  _filterValues = _filterValuesSaveString.Select([](const std::string& positions) {
    return Split(positions, ',', true).Select([](const std::string& number) { return ParseInt(number); }).ToSet();
  });
}

}  // namespace Game
