#pragma once

#include <utility>

#include "game/cards/deck/deck_selector.h"
#include "game/ui/navigation/multi_page_selector.h"

namespace Game {

class CardIcon;

/// The cards of one deck under its name. A tapped icon is told with its slot.
class ChampionshipDeckView : public Component {
  COMPONENT(ChampionshipDeckView, Component);

 public:
  void Initialize();
  /// One of the player's decks; a slot past its cards stays empty.
  void ShowDeck(const Ref<Deck>& deck);
  /// Cards that are no deck of the player's, under a name of their own.
  void ShowDeck(const Array<Ref<Card>>& cards, const std::string& deckName);
  Observable<std::pair<Ref<CardIcon>, int>> OnTapCardIcon() const { return _onTapCardIcon; }

 private:
  Array<Ref<CardIcon>> _cardIcons;
  Ref<Text> _deckName;
  Subject<std::pair<Ref<CardIcon>, int>> _onTapCardIcon;
};

/// `<ChampionshipDeckSelector>`: the player's decks a page at a time, stepped through one by one with its arrows, over
/// the chosen deck's cards. It only reports a choice, by its index in `OnSelectChanged`; the screen answers with
/// `ShowDeck`.
class ChampionshipDeckSelector : public MultiPageSelector<DeckSelectButton, int> {
  COMPONENT(ChampionshipDeckSelector, MultiPageSelector);

 public:
  virtual void Initialize(Array<int> deckIds);
  void ShowDeck(int deckId);
  void ShowDeck(const Array<Ref<Card>>& cards, const std::string& deckName);
  Observable<std::pair<Ref<CardIcon>, int>> OnTapCardIcon() const { return _deckView->OnTapCardIcon(); }

 protected:
  OptionalRef<RawImage> _assistImage;

 private:
  Ref<ChampionshipDeckView> _deckView;
  Ref<Button> _leftMoveArrow;
  Ref<Button> _rightMoveArrow;
};

/// The same deck view for a graded run.
class GradeDeckView : public ChampionshipDeckView {
  COMPONENT(GradeDeckView, ChampionshipDeckView);
};

/// The same selector for a graded run, which also shows the mark of playing without assists.
class GradeDeckSelector : public ChampionshipDeckSelector {
  COMPONENT(GradeDeckSelector, ChampionshipDeckSelector);

 public:
  void Initialize(Array<int> deckIds) override;
};

}  // namespace Game
