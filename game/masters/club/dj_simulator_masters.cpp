/*
 * Lists a set list's songs in playing order and builds the ready-made clubs of a unit. The table
 * holds one row per item, so the unit's allowed group indexes pick the rows, and each group of
 * rows with the same GroupIndex becomes one club.
 */
#include "game/masters/club/dj_simulator_masters.h"

#include <limits>

#include "shared/objects/club.h"

namespace Game {

Array<Ref<DJSimulatorSetlistMusicMaster>> DJSimulatorSetlistMaster::GetMusics() const {
  return DJSimulatorSetlistMusicMaster::Where([&](const auto& row) { return row->SetlistPrimaryKey == Id; })
      .OrderBy([](const auto& row) { return row->Order; });
}

Array<ClubPreset> DJSimulatorHostClubSetListMaster::GetUnitAllAvailableClubPresets(int unitId) {
  const auto allowed = DJSimulatorHostClubSetListGroupMaster::GetOrDefault(unitId);
  // A unit without a group row has no presets; this is not an error.
  if (!allowed) return {};

  constexpr int HighestEffect = std::numeric_limits<int>::max();
  const auto rows = Where([&](const auto& row) {
    return row->UnitPrimaryKey == unitId && allowed->GroupIndexes.Contains(row->GroupIndex);
  });
  Array<ClubPreset> presets;
  for (const auto& [groupIndex, group] : rows.GroupBy([](const auto& row) { return row->GroupIndex; })) {
    const auto club = New<Club>();
    // The map is keyed by spot, so the items of one group need different spots.
    club->Items = group.ToMap([](const auto& row) { return row->ClubItem()->Spot()->Id; },
                              [](const auto& row) {
                                return Shared::ClubItem::CreatePerfectClubItem(row->ClubItemPrimaryKey, HighestEffect);
                              });
    presets.Add({groupIndex, club});
  }
  return presets.OrderBy([](const auto& preset) { return preset.GroupIndex; });
}

}  // namespace Game
