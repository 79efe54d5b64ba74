/*
 * Gives achievements and character missions a fixed group name per table, whatever the row.
 */
#include "game/masters/missions/achievement_master.h"

#include "game/masters/text/defined_game_text_type.h"

namespace Game {

std::string AchievementMaster::NotifyGroupName() const { return GameText::Achievement; }

std::string CharacterMissionMaster::NotifyGroupName() const { return GameText::CharacterMission; }

}  // namespace Game
