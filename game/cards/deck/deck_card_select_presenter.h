#pragma once

#include "game/cards/special_score_bonus.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardIconAndParametersView;
class CardListView;

/// Picks the card for one slot of a deck, saves it and goes back. Deciding without a pick empties the slot.
class DeckCardSelectPresenter : public StandardSceneBase {
  COMPONENT(DeckCardSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  /// `title` becomes the header's category, and `background` is the opener's.
  static Task<> LoadAsync(int deckId, int slotIndex, std::string title, BackgroundModule::Mode background);

  using Base::InitializeAsync;
  Task<> InitializeAsync(int deckId, int slotIndex, std::string title, BackgroundModule::Mode background);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return _background; }
  void ShowList(const Array<Ref<Card>>& slotCards);
  void Pick(const Ref<Card>& card);
  Task<> DecideAsync();

  Ref<CardIconAndParametersView> _beforeCardView;
  Ref<CardIconAndParametersView> _afterCardView;
  Ref<CardListView> _cardListView;
  Ref<Button> _decideButton;

  int _deckId = 0;
  int _slotIndex = 0;
  BackgroundModule::Mode _background{};
  SpecialScoreBonuses _scoreBonuses;
  Ref<Card> _beforeCard;
  Ref<Card> _afterCard;
};

}  // namespace Game
