#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"
#include "shared/objects/reward.h"

namespace Shared {

/// Possessions. Outside the full user record it holds only what changed, with amounts as new totals.
struct Inventory : RefCounted {
  Map<int, Ref<Card>> Cards;
  Map<int, int> Stocks;  // Stock id to amount.
  Map<int, Ref<ClubItem>> ClubItems;
  Set<int> Stamps;
  Set<int> Honors;
  Set<int> Musics;
  Set<int> Movies;
  Map<int, int> DuplicateCards;  // Card id to count.
  /// A reward and what it was turned into; shown, never merged.
  Array<std::pair<Ref<Reward>, Array<Ref<Reward>>>> ConvertedRewards;
  Set<int> Clothes;
  Set<int> LiveSEPacks;
  Set<int> BirthdayFlowers;
  Map<int, int> BonusDigRankLevel;  // By character id.
  RECORD(Inventory, Cards, Stocks, ClubItems, Stamps, Honors, Musics, Movies, DuplicateCards, ConvertedRewards, Clothes,
         LiveSEPacks, BirthdayFlowers, BonusDigRankLevel);
};

}  // namespace Shared
