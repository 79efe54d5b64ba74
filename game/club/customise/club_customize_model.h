#pragma once

#include <functional>

#include "engine/reactive/subject.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/objects/club.h"

namespace Game {

struct ClubItemSpotMaster;

ENUM(ClubItemSortType, int, Id = Displayed(0, "シリーズ順"), Level = Displayed(1, "レベル"),
     EffectType = Displayed(2, "効果対象"), EffectValue = Displayed(3, "効果量"));
ENUM(ClubItemFilterType, int, Category = Displayed(0, "カテゴリ"), Favorite = Displayed(1, "お気に入り"));

/// How the club item lists were last sorted and filtered; the customise and upgrade screens share it.
class ClubItemListSaveData : public SortFilterSaveData<ClubItemListSaveData> {
 public:
  RECORD(ClubItemListSaveData, _sortFilterSetting);
};

/// The player's club items that a screen offers, sorted and filtered as last chosen, narrowed to the spot being edited
/// and to a keyword. The deck being edited is the one on show.
class ClubCustomizeModel : public SortFilterModel<Ref<ClubItem>> {
 public:
  using Predicate = std::function<bool(const ClubItem&)>;

  /// The items are those held now whose term runs and that `predicate` accepts.
  explicit ClubCustomizeModel(Predicate predicate = {}, Ref<ClubItemListSaveData> saveData = ClubItemListSaveData::Load());

  /// The spot being edited: it tells a subscriber its value at once, then each change.
  ReactiveProperty<Ref<ClubItemSpotMaster>> SelectedSpot;

  const std::string& SearchKeyword() const { return _searchKeyword; }
  /// Keeps the keyword and publishes the setting anew, which saves it.
  void Search(std::string keyword);
  /// The default setting, and no keyword.
  void ResetAll() override;

  Ref<ClubDeck> CurrentDeck() const;
  /// The item on the selected spot of the deck being edited; 0 for none.
  int SelectedSpotCurrentItemId() const;
  /// What the list shows for the selected spot.
  Array<Ref<ClubItem>> SpotItems() const;

 private:
  std::string _searchKeyword;
};

}  // namespace Game
