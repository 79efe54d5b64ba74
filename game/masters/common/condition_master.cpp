/*
 * Words an unlock condition for the player. The category decides what each position of Value means
 * and in which table, if any, a name is looked up.
 */
#include "game/masters/common/condition_master.h"

#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

std::string ConditionMaster::Expression() const {
  switch (Category) {
    case ConditionCategory::UserLevel: return GameText::PlayerRankAbove.Format(Value[0]);
    case ConditionCategory::UnitLevel:
      return GameText::UnitRankAbove.Format(UnitMaster::Get(Value[0])->Name, Value[1]);
    case ConditionCategory::ClubItem:
      return GameText::ClubItemLevelAbove.Format(ClubItemMaster::Get(Value[0])->Name, Value[1]);
    case ConditionCategory::Story:
      // An episode's key is a pair, so the first value is cast to the category and the second is
      // the id within it.
      return GameText::ReadEpisodeOf.Format(
          EpisodeMaster::Get({EpisodeCategory(Value[0]), Value[1]})->Title);
    // The points are in the second position, so the row needs two values although the first is not
    // read here.
    case ConditionCategory::EventPoint: return GameText::EventPointAbove.Format(Value[1]);
    case ConditionCategory::CharacterRank:
      return GameText::CharacterRankAbove.Format(CharacterMaster::Get(Value[0])->FullName, Value[1]);
    case ConditionCategory::Unreleased: return GameText::ComingSoon;
    // A category without wording gives an empty text and does not throw.
    default: return "";
  }
}

}  // namespace Game
