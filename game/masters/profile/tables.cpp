/*
 * Defines the tables for honors, stamps and login bonuses. The two row types for login bonus days
 * also register their references to the bonus and the rewards.
 */
#include "game/masters/profile/honor_master.h"
#include "game/masters/profile/login_bonus_master.h"
#include "game/masters/profile/stamp_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(HonorMaster);
DEFINE_MASTER(StampMaster);
DEFINE_MASTER(LoginBonusMaster);
DEFINE_MASTER(LoginBonusItemMaster, &Row::LoginBonus, &Row::Rewards);
DEFINE_MASTER(LoginBonusPositionTemplateMaster);
DEFINE_MASTER(EventLoginBonusItemMaster, &Row::LoginBonus, &Row::Rewards);

}  // namespace Game
