#pragma once

#include "game/masters/cards/growth_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/ui/stock/use_item_select_model.h"

namespace Game {

/// Pairs of stock id and owned count.
using OwnedItems = Array<std::pair<int, int>>;

/// An experience item, valued for one card.
class UpgradeItemModel : public UseItemModel {
 public:
  UpgradeItemModel(int stockId, int stockNum, const CardMaster& card, int buffMultiplier);

  bool IsFavored() const override { return Type < UpgradeItemType::Normal; }

  const UpgradeItemType Type;
};

/// The experience items to feed to one card: those made for it first, and the smaller before the larger.
class UpgradeItemSelectModel : public UseItemSelectModel {
 public:
  ItemList ItemModels() const override;
  /// Draws on each type only for what the better ones leave, and never on items made for other cards.
  void SetRecommendedSelections() override;

 protected:
  UpgradeItemSelectModel(int initialValue, int maxValue, const OwnedItems& items, const CardMaster& card,
                         int buffMultiplier);

 private:
  Array<Ref<UpgradeItemModel>> _itemModels;
};

/// Toward the card's level cap.
class CardUpgradeItemSelectModel : public UpgradeItemSelectModel {
 public:
  CardUpgradeItemSelectModel(const Card& card, const OwnedItems& items);
};

/// Toward the card's highest skill level.
class SkillUpgradeItemSelectModel : public UpgradeItemSelectModel {
 public:
  SkillUpgradeItemSelectModel(const Card& card, const OwnedItems& items);
};

/// An item that pays for a limit break.
class LimitBreakItemModel : public UseItemModel {
 public:
  LimitBreakItemModel(int stockId, int stockNum);

  /// The more an item is bound, the sooner it is spent: 2 to a rarity, 1 to a character, else 0.
  int Priority() const { return Master->Rarity >= 1 ? 2 : Master->BuffCharacterId >= 1 ? 1 : 0; }
};

/// The mix of such items that makes up the needed value.
class LimitBreakItemSelectModel : public UseItemSelectModel {
 public:
  LimitBreakItemSelectModel(int neededValue, const OwnedItems& items);

  ItemList ItemModels() const override;
  void SetRecommendedSelections() override;

 private:
  Array<Ref<LimitBreakItemModel>> _itemModels;
};

}  // namespace Game
