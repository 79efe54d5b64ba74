/*
 * Builds the lists of items that the upgrade screens offer, and picks the recommended selection
 * from them. Each constructor values the items and sorts them into the order of use, and
 * SetRecommendedSelections relies on that order as it goes through the groups. Each group starts
 * from the value that the groups before it reached.
 */
#include "game/cards/growth/upgrade_item_models.h"

namespace Game {
namespace {

template <class Models>
UseItemSelectModel::ItemList AsItems(const Models& models) {
  return models.Select([](const auto& model) { return Ref<UseItemModel>(model); });
}

}  // namespace

// Type is worked out from Master, which the base constructor supplies, so the base has to come
// first.
UpgradeItemModel::UpgradeItemModel(int stockId, int stockNum, const CardMaster& card, int buffMultiplier)
    : UseItemModel(stockId, stockNum, true), Type(MatchUpgradeItem(*Master, card)) {
  _effectValue = UpgradeItemExp(*Master, card, buffMultiplier);
}

UpgradeItemSelectModel::UpgradeItemSelectModel(int initialValue, int maxValue, const OwnedItems& items,
                                               const CardMaster& card, int buffMultiplier)
    : UseItemSelectModel(initialValue, maxValue) {
  for (const auto& [id, owned] : items) _itemModels.Add(New<UpgradeItemModel>(id, owned, card, buffMultiplier));
  // Type decides first and value only breaks ties: an item of a better type worth 500 still
  // precedes one of a lesser type worth 100.
  _itemModels = _itemModels.OrderBy([](const auto& item) { return std::pair(item->Type, item->EffectValue()); });
}

UseItemSelectModel::ItemList UpgradeItemSelectModel::ItemModels() const { return AsItems(_itemModels); }

void UpgradeItemSelectModel::SetRecommendedSelections() {
  Reset();
  // Values here are total experience, not the gain, so the count starts from what the card already
  // has.
  int value = _initialValue;
  for (const auto& [type, group] : _itemModels.GroupBy([](const auto& item) { return item->Type; })) {
    if (type != UpgradeItemType::NotMatched) value = TryUseAllItems(AsItems(group), value);
  }
}

// A card with 300 experience and a cap of 1000 has room for items worth 700.
CardUpgradeItemSelectModel::CardUpgradeItemSelectModel(const Card& card, const OwnedItems& items)
    : UpgradeItemSelectModel(card.Level->Exp, MaxCardExp(card), items, *card.Master(), StockMaster::BuffExpMultiplier) {
}

SkillUpgradeItemSelectModel::SkillUpgradeItemSelectModel(const Card& card, const OwnedItems& items)
    : UpgradeItemSelectModel(card.SkillLevel->Exp, card.Master()->MaxSkillExpMaster()->TotalExp, items, *card.Master(),
                             StockMaster::BuffSkillExpMultiplier) {}

// The value comes straight from the master data, with no multiplier for the card.
LimitBreakItemModel::LimitBreakItemModel(int stockId, int stockNum) : UseItemModel(stockId, stockNum, true) {
  _effectValue = Master->Exp;
}

LimitBreakItemSelectModel::LimitBreakItemSelectModel(int neededValue, const OwnedItems& items)
    : UseItemSelectModel(0, neededValue) {
  for (const auto& [id, owned] : items) _itemModels.Add(New<LimitBreakItemModel>(id, owned));
  // Within a priority the larger items come first, the reverse of experience items. An item of
  // priority 2 worth 10 still precedes one of priority 1 worth 500.
  _itemModels =
      _itemModels.OrderByDescending([](const auto& item) { return std::pair(item->Priority(), item->EffectValue()); });
}

UseItemSelectModel::ItemList LimitBreakItemSelectModel::ItemModels() const { return AsItems(_itemModels); }

void LimitBreakItemSelectModel::SetRecommendedSelections() {
  // Counts from zero, as a limit break keeps no progress. If 100 is needed and the rarity's items
  // give 60, the character's items are asked for the other 40.
  int value = 0;
  for (const auto& [priority, group] : _itemModels.GroupBy([](const auto& item) { return item->Priority(); })) {
    value = TryUseAllItems(AsItems(group), value);
  }
}

}  // namespace Game
