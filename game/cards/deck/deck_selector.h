#pragma once

#include "game/cards/deck/deck_view.h"
#include "game/ui/navigation/multi_page_selector.h"

namespace Game {

/// The numbered button of one deck.
class DeckSelectButton : public MultiPageSelectorCell<int> {
  COMPONENT(DeckSelectButton, MultiPageSelectorCell);

 public:
  void UpdateContent(const int& deckId, bool isSelected) override;

 private:
  /// Its parent is shown with it.
  Ref<Text> _selectedLabel;
  Ref<Text> _unselectedLabel;
  Array<Ref<GameObject>> _mainDeckMarks;
};

/// The power with which each score rank comes within reach, and the gauge's end, for a deck select before a live.
Array<DeckPowerGauge::ScaleMark> ScoreRankMarks();
inline constexpr float ScoreRankGaugeMaximum = 210000;

/// `<DeckSelector>`: the player's decks as a row of buttons over the chosen one. It only reports a choice, by its index
/// in `OnSelectChanged`; the screen answers with `ShowDeck`, and calls `UpdateCells` when the main deck has changed.
class DeckSelector : public MultiPageSelector<DeckSelectButton, int> {
  COMPONENT(DeckSelector, MultiPageSelector);

 public:
  void Initialize(float gaugeMaximum, const Array<DeckPowerGauge::ScaleMark>& marks, Array<int> deckIds,
                  bool showEventParameterBonus, Ref<IParameterBonusMaster> otherBonus = nullptr);
  void ShowDeck(int deckId);
  /// Shows cards that no page holds, such as a story live's unit, without the pages and without the club items that
  /// only a deck brings; the screen names them itself.
  void ShowCards(const Array<Ref<Card>>& cards);

  const Ref<DeckView>& View() const { return _deckView; }
  Observable<DeckSlotTap> OnTapCardIcon() const { return _deckView->OnTapCardIcon(); }

 private:
  /// Lists the club items that the deck brings, and shows its power again once the list is closed.
  Task<> ShowClubEffectAsync();

  Ref<DeckView> _deckView;
  Ref<GameObject> _pageRow;
  Ref<Button> _leftStepArrow;
  Ref<Button> _rightStepArrow;
  Ref<Button> _clubItemListButton;
};

}  // namespace Game
