#pragma once

#include "game/cards/list/card_list_cell.h"

namespace Game {

class CardListModel;
class CheckBoxPanel;
class SortFilterButtonView;
class SortFilterSetting;

/// `<CardList>`: the grid of cards with its sort buttons, for every screen on which a card is chosen. Its children join
/// the row of those buttons.
class CardListView : public SelectableVerticalGridListManager<CardListCell, Ref<Card>, Ref<CardListContext>> {
  COMPONENT(CardListView, SelectableVerticalGridListManager);

 public:
  /// Once. With `bonusMaster` the list can also be narrowed to the cards that match it.
  void Initialize(const Array<Ref<Card>>& cards, Ref<CardListContext> context = nullptr,
                  const Ref<EventSpecificBonusMaster>& bonusMaster = nullptr);
  /// The setting now, then every change.
  Observable<Ref<SortFilterSetting>> OnUpdateSetting() const { return _setting; }
  /// Points at the first card and holds the list still.
  void ShowTutorialNavigator();

 private:
  void ConnectSpecificToggle();
  void ConnectSortButtons();
  void ConnectEventBonusFilter();
  Array<Ref<Card>> CardsToShow() const;
  void Refill();

  OptionalRef<SortFilterButtonView> _sortFilterButtonView;
  OptionalRef<CheckBoxPanel> _eventBonusFilter;
  Ref<Toggle> _specificToggle;

  Ref<CardListModel> _model;
  ReactiveProperty<Ref<SortFilterSetting>> _setting;
};

}  // namespace Game
