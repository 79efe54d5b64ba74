/*
 * Defines the tables of club items and the DJ simulator, naming the references that each row type
 * holds. The music header is needed here because set list songs refer to MusicMaster, which their
 * own header only forward-references.
 */
#include "game/masters/club/club_item_master.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(DJSimulatorSetlistMaster);
DEFINE_MASTER(DJSimulatorSetlistMusicMaster, &Row::Setlist, &Row::Music<>);
DEFINE_MASTER(DJSimulatorHostCharacterMaster);
DEFINE_MASTER(DJSimulatorHostClubSetListGroupMaster, &Row::Unit);
DEFINE_MASTER(DJSimulatorHostClubSetListMaster, &Row::Unit, &Row::ClubItem);
DEFINE_MASTER(ClubItemSpotMaster);
DEFINE_MASTER(ClubItemCategoryMaster);
DEFINE_MASTER(ClubItemMaster, &Row::Spot, &Row::Category);
DEFINE_MASTER(ClubItemDetailMaster, &Row::Conditions);

}  // namespace Game
