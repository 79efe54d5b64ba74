#include "game/challenges/deck/saved_deck_choice.h"

#include "game/app/links/routes/cards.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/cards/deck/deck_selector.h"

namespace Game {

void SavedDeckChoice::Initialize(const Ref<Object>& owner, Ref<DeckSelector> selector, Ref<Button> startButton,
                                 std::string title) {
  _selector = std::move(selector);
  _startButton = std::move(startButton);
  _title = std::move(title);
  _saveData = LiveDeckSelectSaveData::Load();
  const Array<int> deckIds = Player::Cards().Decks().Keys();
  if (!deckIds.Contains(_saveData->DeckId)) _saveData->DeckId = deckIds.First();
  _selector->Initialize(DeckPowerGauge::DefaultMaximum(), {}, deckIds, false);
  Choose(_saveData->DeckId);

  _selector->OnSelectChanged().Subscribe(owner, [this](int index) { Choose(_selector->Data()[index]); });
  _selector->OnTapCardIcon().Subscribe(owner, [this](const DeckSlotTap& slot) {
    return Routes::LiveDeckCardSelect.OpenAsync(_saveData->DeckId, slot.Index, _title);
  });
}

int SavedDeckChoice::DeckId() const { return _saveData->DeckId; }

void SavedDeckChoice::Choose(int deckId) {
  _saveData->DeckId = deckId;
  _saveData->Save();
  _selector->ShowDeck(deckId);
  const auto deck = Player::Cards().GetDeck(deckId);
  _startButton->SetInteractable(deck && deck->IsFilledMainCards());
}

}  // namespace Game
