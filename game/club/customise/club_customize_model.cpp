/*
 * Supplies the customise lists with the player's club items. The constructor picks the items and
 * hands them to the base class with four sorts and two filter groups, and SpotItems narrows the
 * base's result by spot and keyword on each call. The keyword is held beside the sort and filter
 * setting, not in it, so Search republishes the unchanged setting to make subscribers redraw.
 */
#include "game/club/customise/club_customize_model.h"

#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

DEFINE_RECORD(ClubItemListSaveData);

namespace {

using Item = Ref<ClubItem>;

float EffectValueOf(const ClubItem& item) {
  const auto detail = item.GetDetail();
  return detail ? detail->EffectValue : 0.0f;
}

// EffectType has its own function below and does not come through here, so the default serves Id.
SortKey KeyOf(ClubItemSortType type, const Item& item) {
  switch (type) {
    case ClubItemSortType::Level: return item->Level;
    case ClubItemSortType::EffectValue: return EffectValueOf(*item);
    default: return item->Id;
  }
}

/// By what the effect raises, whichever way the list is turned.
Array<Item> ByEffectTarget(const Array<Item>& items) {
  // Compared by target type, then target id, then value: (1, 5, 2.0) precedes (1, 6, 1.0). An item
  // without a detail counts as zeros.
  return items.OrderBy([](const Item& item) {
    const auto detail = item->GetDetail();
    return detail ? std::tuple(static_cast<int>(detail->TargetType), detail->TargetId, detail->EffectValue)
                  : std::tuple(0, 0, 0.0f);
  });
}

bool Mentions(const ClubItemMaster& master, const std::string& keyword) {
  return Contains(master.Name, keyword) || Contains(master.Description, keyword) ||
         Contains(master.SearchWords, keyword);
}

}  // namespace

ClubCustomizeModel::ClubCustomizeModel(Predicate predicate, Ref<ClubItemListSaveData> saveData)
    : SelectedSpot(ClubItemSpotMaster::GetList().First()) {
  const auto items = Player::Wallet().ClubItems().Values().Where([&](const Item& item) {
    // An empty predicate accepts every item whose term is valid.
    return item->Master()->IsValidTerm() && (!predicate || predicate(*item));
  });
  Array<SortItem<Item>> sorts = {
      SortItem<Item>::CreateItem(ClubItemSortType::Id, std::bind_front(&KeyOf, ClubItemSortType::Id)),
      SortItem<Item>::CreateItem(ClubItemSortType::Level, std::bind_front(&KeyOf, ClubItemSortType::Level)),
      SortItem<Item>::CreateItem(ClubItemSortType::EffectType, SortItem<Item>::SortFunction(&ByEffectTarget)),
      SortItem<Item>::CreateItem(ClubItemSortType::EffectValue, std::bind_front(&KeyOf, ClubItemSortType::EffectValue))};
  FilterGroup<Item> categories;
  for (const auto& category : ClubItemCategoryMaster::GetList()) {
    categories.Add({category->Name, [id = category->Id](const Item& item) { return item->Master()->Category()->Id == id; }});
  }
  FilterGroup<Item> favorites;
  favorites.Add({GameText::Favorite, [](const Item& item) { return item->IsFavorite; }});
  Initialize(items, std::move(saveData), std::move(sorts), {categories, favorites});
}

void ClubCustomizeModel::Search(std::string keyword) {
  _searchKeyword = std::move(keyword);
  UpdateSetting(CurrentSetting());
}

void ClubCustomizeModel::ResetAll() {
  // Cleared first, so that whoever the base's reset notifies already reads an empty keyword.
  _searchKeyword.clear();
  SortFilterModel::ResetAll();
}

Ref<ClubDeck> ClubCustomizeModel::CurrentDeck() const {
  // Looked up anew on each call, so an update of the player's decks is seen; the result can be
  // null.
  return Player::Cards().ClubDecks().GetValueOrDefault(Player::Cards().ClubVisualDeckId());
}

int ClubCustomizeModel::SelectedSpotCurrentItemId() const {
  const auto deck = CurrentDeck();
  // An entry that ValidItemIds leaves out counts as an empty spot, even if ItemIds still holds it.
  return deck ? deck->ValidItemIds().GetValueOrDefault(SelectedSpot.Value()->Id) : 0;
}

Array<Ref<ClubItem>> ClubCustomizeModel::SpotItems() const {
  return CurrentFilteredData().Where([this](const Item& item) {
    const auto master = item->Master();
    return SelectedSpot.Value()->CanSet(master->Spot()) && (_searchKeyword.empty() || Mentions(*master, _searchKeyword));
  });
}

}  // namespace Game
