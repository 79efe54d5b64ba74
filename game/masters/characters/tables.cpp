/*
 * Defines the tables of units, characters, rank rewards, clothes and chats. The arguments after a
 * row type name the references its rows hold, such as a character's unit.
 */
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/masters/characters/unit_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(UnitMaster);
DEFINE_MASTER(CharacterMaster, &Row::Unit);
DEFINE_MASTER(CharacterRankRewardMaster);
DEFINE_MASTER(ClothMaster, &Row::Character);
DEFINE_MASTER(SummerClothMaster);
DEFINE_MASTER(Live2DUIChatMaster, &Row::Character);

}  // namespace Game
