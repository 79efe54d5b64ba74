#pragma once

#include "game/masters/characters/unit_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// One ready-made club of a unit.
struct ClubPreset {
  int GroupIndex = 0;
  Ref<Shared::Club> Club;
};

/// One ready-made set list of the DJ simulator.
struct DJSimulatorSetlistMaster : MasterBase<int, DJSimulatorSetlistMaster> {
  int Id = 0;
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(DJSimulatorSetlistMaster, (Id), Id, Name, StartDate, EndDate);

  /// The songs in playing order.
  Array<Ref<DJSimulatorSetlistMusicMaster>> GetMusics() const;
};

/// One song of a set list.
struct DJSimulatorSetlistMusicMaster : MasterBase<std::tuple<int, int>, DJSimulatorSetlistMusicMaster> {
  MASTER_REFERENCE(DJSimulatorSetlistMaster, Setlist);
  int Order = 0;
  MASTER_FORWARD_REFERENCE(MusicMaster, Music);
  ChartSectionType Section{};
  MASTER(DJSimulatorSetlistMusicMaster, (SetlistPrimaryKey, Order), SetlistPrimaryKey, Order, MusicPrimaryKey, Section);
};

/// The costumes of the simulator's hosts for a term.
struct DJSimulatorHostCharacterMaster : MasterBase<int, DJSimulatorHostCharacterMaster>,
                                        ITermMaster<DJSimulatorHostCharacterMaster> {
  int Id = 0;
  Array<int> ClothIds;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(DJSimulatorHostCharacterMaster, (Id), Id, ClothIds, StartDate, EndDate);
};

/// The club presets that a unit may use.
struct DJSimulatorHostClubSetListGroupMaster : MasterBase<int, DJSimulatorHostClubSetListGroupMaster> {
  MASTER_REFERENCE(UnitMaster, Unit);
  Array<int> GroupIndexes;
  MASTER(DJSimulatorHostClubSetListGroupMaster, (UnitPrimaryKey), UnitPrimaryKey, GroupIndexes);
};

/// One item of a unit's club preset.
struct DJSimulatorHostClubSetListMaster : MasterBase<int, DJSimulatorHostClubSetListMaster> {
  int Id = 0;
  MASTER_REFERENCE(UnitMaster, Unit);
  int GroupIndex = 0;
  MASTER_REFERENCE(ClubItemMaster, ClubItem);
  MASTER(DJSimulatorHostClubSetListMaster, (Id), Id, UnitPrimaryKey, GroupIndex, ClubItemPrimaryKey);

  /// The unit's presets by ascending index, with every item at its highest level.
  static Array<ClubPreset> GetUnitAllAvailableClubPresets(int unitId);
};

}  // namespace Game
