#pragma once

#include "game/masters/cards/card_master.h"
#include "shared/objects/card.h"

// What growing a card costs and yields. The screens preview with these rules, and the server answers by them.
namespace Game {

/// How an item suits a card, in the order in which items are shown and recommended.
ENUM(UpgradeItemType, int, SameRarity, SameCharacter, Normal, NotMatched);

UpgradeItemType MatchUpgradeItem(const StockMaster& item, const CardMaster& card);
/// The experience of one item, which is multiplied on a card that it is made for.
int UpgradeItemExp(const StockMaster& item, const CardMaster& card, int buffMultiplier);

/// The total experience at the card's present level cap.
int MaxCardExp(const Card& card);
int CardLevelAt(int exp);
int SkillLevelAt(const CardMaster& card, int exp);

/// What a card's next limit break takes: fixed items, and a value that any mix of limit break items can pay.
struct LimitBreakCost {
  LimitBreakCost() = default;
  explicit LimitBreakCost(const Card& card);

  /// Whether the item counts toward `NeededValue`, each with its `Exp`.
  bool Accepts(const StockMaster& item) const;

  Array<Ref<LimitBreakItemMaster>> FixedItems;
  /// The value of the item in which the need is stated.
  int BaseItemValue = 0;
  int NeededValue = 0;

 private:
  Ref<CardMaster> _card;
};

}  // namespace Game
