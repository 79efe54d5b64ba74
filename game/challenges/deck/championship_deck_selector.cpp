/*
 * Shows one deck's cards under its name and lets the player step through decks with arrows. The
 * selector reports a choice by index and leaves the cards unchanged until its owner calls
 * ShowDeck, which moves the selection and redraws the view. Icon taps pass from the view through
 * the selector to the owner, paired with their slot.
 */
#include "game/challenges/deck/championship_deck_selector.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"

namespace Game {

REGISTER(ChampionshipDeckView, _cardIcons, _deckName);
REGISTER(ChampionshipDeckSelector, _deckView, _leftMoveArrow, _rightMoveArrow, _assistImage);
REGISTER(GradeDeckView);
REGISTER(GradeDeckSelector);

void ChampionshipDeckView::Initialize() {
  for (int index = 0; index < _cardIcons.Count(); ++index) {
    const Ref<CardIcon> icon = _cardIcons[index];
    AddSE(icon->OnClick()).Subscribe(this, [this, icon, index] { _onTapCardIcon.OnNext({icon, index}); });
  }
}

void ChampionshipDeckView::ShowDeck(const Ref<Deck>& deck) {
  const bool hasName = !deck->Name.empty();
  // A deck without a name is labelled by the unit text followed by its id, such as 3.
  _deckName->SetText(hasName ? std::string(deck->Name) : Format("{0}{1}", GameText::Unit.ToString(), deck->DeckId));
  const auto& owned = Player::Cards().All();
  for (int index = 0; index < _cardIcons.Count(); ++index) {
    // Slots beyond the deck's ids, and ids the player does not own, both end up as a lookup that
    // finds no card.
    _cardIcons[index]->SetDataAsync(owned.GetValueOrDefault(deck->CardIds.ElementAtOrDefault(index))).Forget();
  }
}

void ChampionshipDeckView::ShowDeck(const Array<Ref<Card>>& cards, const std::string& deckName) {
  _deckName->SetText(deckName);
  for (int index = 0; index < _cardIcons.Count(); ++index) {
    _cardIcons[index]->SetDataAsync(cards.ElementAtOrDefault(index)).Forget();
  }
}

void ChampionshipDeckSelector::Initialize(Array<int> deckIds) {
  SetData(std::move(deckIds));
  _deckView->Initialize();
  // Subscribed before any deck is selected, so the first selection also sets the arrows. With
  // three decks, index 0 disables the left arrow and index 2 the right one, which keeps the steps
  // of one below within the list.
  OnSelectChanged().Subscribe(this, [this](int index) {
    _leftMoveArrow->SetInteractable(index > 0);
    _rightMoveArrow->SetInteractable(index < Data().Count() - 1);
  });
  AddSE(_leftMoveArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Select(CurrentIndex() - 1); });
  AddSE(_rightMoveArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Select(CurrentIndex() + 1); });
}

void ChampionshipDeckSelector::ShowDeck(int deckId) {
  Select(Data().IndexOf(deckId));
  // If the player has no deck with this id, the view keeps the cards it showed before.
  if (const auto deck = Player::Cards().Decks().GetValueOrDefault(deckId)) _deckView->ShowDeck(deck);
}

void ChampionshipDeckSelector::ShowDeck(const Array<Ref<Card>>& cards, const std::string& deckName) {
  _deckView->ShowDeck(cards, deckName);
}

void GradeDeckSelector::Initialize(Array<int> deckIds) {
  ChampionshipDeckSelector::Initialize(std::move(deckIds));
  const auto preset = AssistOptionPresetMaster::FirstOrDefault([](const auto& row) { return row->StatusCode == 0; });
  // The image is optional in the layout, and without it or a preset of status code 0 the selector
  // works like its base.
  if (!preset || !_assistImage) return;
  _assistImage->SetActive(true);
  BindAsync(preset->GetTexturePath(), _assistImage).Forget();
}

}  // namespace Game
