/*
 * Defines the tables of server values, conditions, rewards, help, scene tips, commands and scene
 * music. Only HelpMaster names a reference, to the category its entry is listed under.
 */
#include "game/masters/common/command_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/common/help_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/common/scene_bgm_effect_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(CommonValueMaster);
DEFINE_MASTER(ConditionMaster);
DEFINE_MASTER(RewardMaster);
DEFINE_MASTER(HelpCategoryMaster);
DEFINE_MASTER(HelpMaster, &Row::Category);
DEFINE_MASTER(SceneGroupTipsMaster);
DEFINE_MASTER(CommandMaster);
DEFINE_MASTER(SceneBGMEffectMaster);

}  // namespace Game
