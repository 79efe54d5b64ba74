#pragma once

#include "game/masters/fwd.h"
#include "game/ui/sort_filter/sort_filter_model.h"

namespace Game {

/// Which characters the player has chosen to see: for unit 1, 2 and so on, a set of positions within the unit.
struct CharacterFilterSaveData : SortFilterSaveData<CharacterFilterSaveData> {
  Array<int> GetFilteredCharacterIds();

  RECORD(CharacterFilterSaveData, _sortFilterSetting);
};

/// A filter group for each unit. Its choices count a unit's characters from 0, without the group's "all" entry.
class CharacterFilterModel : public SortFilterModel<Ref<CharacterMaster>> {
 public:
  static const Set<int> AllOnFilterValues;

  CharacterFilterModel();

  Choices GetDefaultFilterValues() const override;
  bool IsFilterEnable() const override;
  /// A tick is a member's position in the unit, one for each box, whether or not the unit fills it.
  bool HasChoice(int group, int choice) const override { return AllOnFilterValues.Contains(choice); }
  /// In the order of the groups.
  Array<Array<Ref<CharacterMaster>>> CharactersByUnit() const;

 private:
  static Array<FilterGroup<Ref<CharacterMaster>>> GetAllFilterItems();
};

}  // namespace Game
