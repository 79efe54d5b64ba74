#pragma once

#include "game/masters/master.h"
#include "shared/enums/live_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"

// What story lives, quest blocks and raid bosses share: a deck and a club given by rows, and a clear condition.

namespace Game {

/// Counts of judgements are upper limits on that grade and all worse ones; the other conditions are lower limits.
bool IsConditionMet(QuestConditionType type, int value, const ScoreData& score);

/// The fully upgraded cards of the rows that have `deckId`, by their order.
template <class Row>
Array<Ref<Card>> CreateFixedDeck(int deckId) {
  return Row::Where([&](const auto& row) { return row->Id == deckId; })
      .OrderBy([](const auto& row) { return row->Order; })
      .Select([](const auto& row) { return Card::CreatePerfectCard(row->CardPrimaryKey, row->IllustType); });
}

/// A club with the fully upgraded items of the rows that have `deckId`.
template <class Row>
Ref<Club> CreateFixedClub(int deckId, int formationId) {
  const auto club = New<Club>();
  club->FormationId = formationId;
  club->Items.Clear();
  for (const auto& row : Row::Where([&](const auto& row) { return row->Id == deckId; })) {
    club->Items.Add(row->SpotPrimaryKey, ClubItem::CreatePerfectClubItem(row->ItemPrimaryKey, row->EffectIndex));
  }
  return club;
}

}  // namespace Game
