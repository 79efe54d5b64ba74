/*
 * Defines the tables of graded runs, towers, championships and quests, and names the references
 * that each row declares. Ids held as plain numbers, such as a block's `DeckId`, are not among
 * them.
 */
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(GradeSeasonMaster);
DEFINE_MASTER(GradeMusicListMaster, &Row::Season, &Row::Mission, &Row::OpenConditionMissionDetails);
DEFINE_MASTER(TowerMaster, &Row::CharacterMatchParameterBonus, &Row::AttributeMatchParameterBonus,
              &Row::CardMatchParameterBonuses);
// The tower header declares `Musics` as a forward reference, a template that needs the `<>` here,
// where `music_master.h` is included.
DEFINE_MASTER(TowerStageMaster, &Row::Tower, &Row::Musics<>, &Row::Rewards);
DEFINE_MASTER(ChampionshipMaster, &Row::Conditions);
DEFINE_MASTER(ChampionshipLeagueMaster, &Row::Championship);
DEFINE_MASTER(ChampionshipSetlistMaster, &Row::League);
DEFINE_MASTER(QuestMapMaster);
DEFINE_MASTER(QuestBlockMaster, &Row::Map, &Row::Option, &Row::AssistOption, &Row::FirstRewards, &Row::LoopRewards);
DEFINE_MASTER(QuestDeckMaster, &Row::Card);
DEFINE_MASTER(QuestClubDeckMaster, &Row::Spot, &Row::Item);

}  // namespace Game
