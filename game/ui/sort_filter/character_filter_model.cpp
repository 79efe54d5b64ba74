/*
 * Builds the character filter, one group for each unit, and turns its saved ticks back into
 * character ids. A tick is stored as a position and not as an id, so its meaning rests on the
 * order of the units and of the characters within them. The model and the save data both group the
 * character table by `UnitIdOf`, and a change to the grouping or order on one side must be made on
 * the other.
 */
#include "game/ui/sort_filter/character_filter_model.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/characters/character_master.h"

namespace Game {

DEFINE_RECORD(CharacterFilterSaveData);

namespace {

using Filter = FilterItem<Ref<CharacterMaster>>;

int UnitIdOf(const Ref<CharacterMaster>& character) { return character->LatestUnit()->Id; }

// The test holds the character id by value and compares ids, not rows, so it does not depend on
// which row object it is given.
Filter FilterFor(const Ref<CharacterMaster>& character) {
  const int id = character->CharacterId();
  return {character->FullName, [id](const Ref<CharacterMaster>& other) { return other->CharacterId() == id; },
          character};
}

}  // namespace

Array<int> CharacterFilterSaveData::GetFilteredCharacterIds() {
  // Without a stored setting, that of a fresh model is taken and kept for later calls.
  if (!_sortFilterSetting) _sortFilterSetting = New<CharacterFilterModel>()->CurrentSetting();
  const auto byUnit = CharacterMaster::GetList().GroupBy(UnitIdOf);
  Array<int> ids;
  // The first set belongs to unit id 1, the next to 2, and so on. Sets {2, 0} and {1} give members
  // 0 and 2 of unit 1, then member 1 of unit 2.
  for (int unitId = 1; const Set<int>& positions : _sortFilterSetting->FilterValues()) {
    const auto members = byUnit.GetValueOrDefault(unitId++);
    for (const int position : positions.Items().Order()) {
      // The default ticks positions 0 to 3 whatever the unit's size, so a position may have no
      // member; it is passed over.
      if (members.HasIndex(position)) ids.Add(members[position]->Id);
    }
  }
  return ids;
}

const Set<int> CharacterFilterModel::AllOnFilterValues = {0, 1, 2, 3};

CharacterFilterModel::CharacterFilterModel() {
  Initialize(CharacterMaster::GetList(), CharacterFilterSaveData::Load(), {}, GetAllFilterItems());
}

CharacterFilterModel::Choices CharacterFilterModel::GetDefaultFilterValues() const {
  return Choices::Repeat(AllOnFilterValues, AllFilterItems().Count());
}

bool CharacterFilterModel::IsFilterEnable() const {
  // A group counts as filtered as soon as its set differs from the full one: {0, 1, 2} does, and
  // so does an empty set.
  return CurrentSetting()->FilterValues().Any([](const Set<int>& chosen) { return chosen != AllOnFilterValues; });
}

Array<Array<Ref<CharacterMaster>>> CharacterFilterModel::CharactersByUnit() const {
  return AllFilterItems().Select([](const Array<Filter>& group) {
    // Leaves out the "all" entry, so index 0 is the first member, as in the saved positions.
    return group.Skip(1).Select([](const Filter& item) { return *item.ItemData; });
  });
}

Array<FilterGroup<Ref<CharacterMaster>>> CharacterFilterModel::GetAllFilterItems() {
  // Sorted by unit id before grouping, so that the groups come in the order in which
  // `GetFilteredCharacterIds` counts its units.
  return CharacterMaster::Where([](const Ref<CharacterMaster>& row) { return row->Unit()->IsNormalUnit(); })
      .OrderBy(UnitIdOf)
      .GroupBy(UnitIdOf)
      .Values()
      .Select([](const Array<Ref<CharacterMaster>>& members) { return members.Select(FilterFor); });
}

}  // namespace Game
