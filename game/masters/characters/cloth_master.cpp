/*
 * Builds the display name of a costume with its character.
 */
#include "game/masters/characters/cloth_master.h"

#include "game/masters/cards/card_master.h"

namespace Game {

std::string ClothMaster::GetClothAndCharacterName(bool useSourceCardName) const {
  // If no card is found, the costume's own name is used.
  const auto source = useSourceCardName ? CardMaster::GetOrDefault(SourceCardId) : nullptr;
  if (source) return "[" + source->CardName + "]" + Character()->FullName;
  return ClothName + Character()->FullName;
}

}  // namespace Game
