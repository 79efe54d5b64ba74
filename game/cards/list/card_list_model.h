#pragma once

#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/objects/card.h"

namespace Game {

ENUM(CardLimitedType, int, Permanent = Displayed(0, "恒常"), Limited = Displayed(1, "期間限定"));
ENUM(EventSpecificBonusFilter, int, EventSpecificBonus = Displayed(0, "イベント特効フィルター"));

/// Orders of cards that several screens share.
struct CardExtension {
  /// By character, rarity, debut and id, all in that direction.
  static Array<Ref<Card>> OrderByLatestCharacterId(const Array<Ref<Card>>& cards, SortDirection direction);
};

/// The one choice of sort and filters that all card lists share.
class CardListSaveData : public SortFilterSaveData<CardListSaveData> {
 public:
  /// Positions in `CardListModel::EventBonusFilters`.
  Set<int> EventBonusMatchTypeFilter = {0};

  void OnBeforeSerialize();
  void OnAfterDeserialize();
  RECORD(CardListSaveData, _version, _sortFilterSetting, _eventBonusMatchTypeFilterString);

 private:
  /// Earlier versions numbered the sort keys and filters differently.
  static constexpr int CurrentVersion = 2;

  int _version = CurrentVersion;
  std::string _eventBonusMatchTypeFilterString;
};

/// Sorts and filters the cards of any card list.
class CardListModel : public SortFilterModel<Ref<Card>> {
 public:
  /// `bonusMaster` may be none.
  CardListModel(const Array<Ref<Card>>& cards, const Ref<EventSpecificBonusMaster>& bonusMaster);

  Array<Ref<Card>> CurrentFilteredData() const override;

  /// Empty without a bonus. Unlike in the other groups, a card must match every ticked choice.
  const FilterGroup<Ref<Card>>& EventBonusFilters() const { return _eventBonusFilters; }
  const Set<int>& EventBonusChoices() const { return _record->EventBonusMatchTypeFilter; }
  /// Saves at once.
  void UpdateEventBonusFilter(Set<int> choices);

 private:
  Ref<CardListSaveData> _record;
  FilterGroup<Ref<Card>> _eventBonusFilters;
};

}  // namespace Game
