/*
 * Defines the tables of the card masters, one for each row type. The members named after a type
 * are its references to other masters. Types such as `RarityMaster` and `SkillMaster` declare no
 * references and so name none.
 */
#include "game/masters/cards/card_display_masters.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/navigation_card_masters.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/cards/skill_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(RarityMaster);
DEFINE_MASTER(AttributeMaster);
DEFINE_MASTER(CardExpMaster);
DEFINE_MASTER(SkillExpMaster);
DEFINE_MASTER(UnitExpMaster);
DEFINE_MASTER(UserExpMaster);
DEFINE_MASTER(ParameterLevelMaster);
DEFINE_MASTER(SkillMaster);
// `BonusCharacterId` is a plain number in the row, not a declared reference, so it is not named
// here.
DEFINE_MASTER(PassiveSkillMaster);
DEFINE_MASTER(PassiveSkillDescriptionMaster);
// `TargetId` is the number of a card parameter, not the key of another table.
DEFINE_MASTER(ParameterBonusMaster);
DEFINE_MASTER(CardMaster, &Row::Rarity, &Row::Attribute, &Row::Character, &Row::SkillParameter, &Row::PassiveSkill);
DEFINE_MASTER(LimitBreakItemMaster, &Row::Rarity, &Row::Attribute, &Row::Stock);
DEFINE_MASTER(CardStackItemMaster, &Row::Stock);
DEFINE_MASTER(CardAffectionRewardMaster);
DEFINE_MASTER(CardDisplayMaster, &Row::Card);
DEFINE_MASTER(CardHomeDisplayOverwriteMaster, &Row::Card);
DEFINE_MASTER(TitleDisplayMaster);
DEFINE_MASTER(NavigationCardVoiceMaster, &Row::Card);
DEFINE_MASTER(NavigationCardNotifyMaster, &Row::Card);

}  // namespace Game
