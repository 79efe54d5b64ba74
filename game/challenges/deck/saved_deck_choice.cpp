/*
 * Keeps the save data, the selector and the start button agreed on one deck. Every change passes
 * through Choose, whether it is the saved deck at the start or a later selection, and taps on a
 * slot open the card screen for the deck saved at that moment.
 */
#include "game/challenges/deck/saved_deck_choice.h"

#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/challenges/deck/championship_deck_selector.h"
#include "game/ui/card/card_icon.h"

namespace Game {

void SavedDeckChoice::Initialize(const Ref<Object>& owner, Ref<ChampionshipDeckSelector> selector, Ref<Button> startButton,
                                 std::string title) {
  _selector = std::move(selector);
  _startButton = std::move(startButton);
  _title = std::move(title);
  _saveData = LiveDeckSelectSaveData::Load();
  const Array<int> deckIds = Player::Cards().Decks().Keys();
  // The saved deck may not be among the player's decks: with 7 saved and decks 1, 2 and 3, deck 1
  // is taken.
  if (!deckIds.Contains(_saveData->DeckId)) _saveData->DeckId = deckIds.First();
  _selector->Initialize(deckIds);
  // Called directly, because the handler that answers selections is attached only afterwards.
  Choose(_saveData->DeckId);

  _selector->OnSelectChanged().Subscribe(owner, [this](int index) { Choose(_selector->Data()[index]); });
  _selector->OnTapCardIcon().Subscribe(owner, [this](const std::pair<Ref<CardIcon>, int>& slot) {
    return Routes::LiveDeckCardSelect.OpenAsync(_saveData->DeckId, slot.second, _title);
  });
}

int SavedDeckChoice::DeckId() const { return _saveData->DeckId; }

void SavedDeckChoice::Choose(int deckId) {
  _saveData->DeckId = deckId;
  // Behind the frame: a disk that refuses it costs the player a deck chosen again.
  _saveData->SaveSoon();
  _selector->ShowDeck(deckId);
  const auto deck = Player::Cards().GetDeck(deckId);
  _startButton->SetInteractable(deck && deck->IsFilledMainCards());
}

}  // namespace Game
