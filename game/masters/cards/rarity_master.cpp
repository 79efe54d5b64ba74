/*
 * Spells out a star rating by repeating the star as often as its number says.
 */
#include "game/masters/cards/rarity_master.h"

namespace Game {

std::string RarityMaster::GetContinuousStarsText() const {
  constexpr std::string_view Star = "★";
  constexpr int MostStars = 100;

  const auto count = RarityName.starts_with(Star) ? TryParseInt(RarityName.substr(Star.size())) : std::nullopt;
  // The cap of 100 keeps a wrong number from building a huge text.
  if (!count || *count < 0 || *count > MostStars) return RarityName;
  return Join("", Array<std::string_view>::Repeat(Star, *count));
}

}  // namespace Game
