/*
 * Runs DEFINE_MASTER once for each mission and achievement table; the member pointers after a
 * table's name pick out the row's links, such as its panel or rewards.
 */
#include "game/masters/missions/achievement_master.h"
#include "game/masters/missions/mission_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(MissionGroupMaster);
DEFINE_MASTER(MissionPanelMaster, &Row::Group, &Row::AllCompleteRewards);
DEFINE_MASTER(MissionDetailMaster, &Row::Panel, &Row::Rewards, &Row::CommandMaster);
DEFINE_MASTER(BeginnersMissionMaster, &Row::Detail);
DEFINE_MASTER(AchievementMaster, &Row::Rewards, &Row::CommandMaster);
DEFINE_MASTER(CharacterMissionMaster, &Row::CommandMaster);

}  // namespace Game
