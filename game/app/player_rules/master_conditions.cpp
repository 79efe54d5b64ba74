/*
 * Tests a condition row against the signed-in player's record. The category picks the topic to
 * read and how the numbers in Value are laid out; categories of the form id and least value share
 * one check, which is handed a lookup for the id.
 */
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/app/player_profile.h"
#include "game/app/player_wallet.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/condition_master.h"

namespace Game {

namespace {

/// The conditions of the form [id, least value]. Without an id they always hold, and without a value never.
template <class ValueOf>
bool Reaches(const Array<int>& condition, ValueOf valueOf) {
  // Tested before the count, so a lone 0 holds. With [3, 20] the lookup of id 3 must give 20 or
  // more, and 19 fails.
  if (condition[0] == 0) return true;
  if (condition.Count() < 2) return false;
  const std::optional<int> value = valueOf(condition[0]);
  // An id that the player has nothing for gives no value and fails, even where the least value is
  // 0.
  return value && *value >= condition[1];
}

std::optional<int> UnitLevel(int unitId) {
  if (const auto level = Player::Cards().UnitLevels().GetValueOrDefault(unitId)) return level->Value;
  return std::nullopt;
}

std::optional<int> ClubItemLevel(int itemId) {
  if (const auto item = Player::Wallet().ClubItems().GetValueOrDefault(itemId)) return item->Level;
  return std::nullopt;
}

int CharacterRank(int characterId) {
  // Ranks are looked up by CharacterId(), so the id of a character row is translated first; an id
  // without a row is used as it stands.
  const auto character = CharacterMaster::GetOrDefault(characterId);
  return Player::Cards().GetCharacterRank(character ? character->CharacterId() : characterId);
}

}  // namespace

bool ConditionMaster::IsSatisfied(int eventPoint) const {
  // Signed out, even a row of category None is not satisfied.
  if (!Player::IsSignedIn()) return false;

  switch (Category) {
    case ConditionCategory::None: return true;
    case ConditionCategory::UserLevel: return Player::Profile().Level()->Value >= Value[0];
    case ConditionCategory::UnitLevel: return Reaches(Value, UnitLevel);
    case ConditionCategory::ClubItem: return Reaches(Value, ClubItemLevel);
    case ConditionCategory::Story: return Player::Episodes().IsEpisodeRead(EpisodeCategory(Value[0]), Value[1]);
    // The threshold is the second number here, whereas UserLevel has it in the first.
    case ConditionCategory::EventPoint: return eventPoint >= Value[1];
    case ConditionCategory::CharacterRank: return Reaches(Value, CharacterRank);
    default: return false;
  }
}

}  // namespace Game
