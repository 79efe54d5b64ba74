/*
 * Draws one illustration from a group of rows, weighted by rate, and returns it as a new card
 * record on which only the id and the illustration type are set.
 */
#include "game/masters/cards/card_display_masters.h"

#include "engine/core/random.h"
#include "shared/logic/weight_random_table.h"
#include "shared/objects/card.h"

namespace Game {

Ref<Shared::Card> CardDisplayMaster::GetRandom(int groupId) {
  const auto group = Where([&](const auto& row) { return row->GroupId == groupId; });
  if (group.IsEmpty()) return nullptr;

  // With rates of 1 and 3, the second row comes up three times in four.
  const auto picked =
      CreateWeightRandomTable(group, group.Select([](const auto& row) { return row->Rate; })).Get(Random::Source());
  const auto card = New<Shared::Card>();
  card->Id = picked->Card()->Id;
  card->IllustType = picked->CardType;
  return card;
}

}  // namespace Game
