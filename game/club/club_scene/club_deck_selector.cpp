/*
 * Keeps one of the player's club decks on show and lets the player change it by arrows or through
 * the deck list. Both ways end in SelectAsync, which clamps the position, tells the server if the
 * deck is not yet on show, and then notifies listeners. Initialize must run first, as it takes the
 * list of decks that the positions refer to.
 */
#include "game/club/club_scene/club_deck_selector.h"

#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/club/club_scene/club_deck_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/club_service.h"

namespace Game {

REGISTER(ClubDeckSelector, _deckNameText, _layoutButton, _prevArrow, _nextArrow);

// With decks 3, 5 and 8, visual id 5 gives index 1, while id 9 is not found and the -1 becomes 0.
int ClubDeckSelector::IndexOfVisualDeck() const {
  // A deck on show that the player no longer has stands for the first one.
  const int visualId = Player::Cards().ClubVisualDeckId();
  return std::max(_decks.FindIndex([visualId](const auto& deck) { return deck->DeckId == visualId; }), 0);
}

void ClubDeckSelector::Initialize() {
  _decks = Player::Cards().ClubDecks().Values();
  SelectAsync(IndexOfVisualDeck()).Forget();

  AddSE(_layoutButton->OnClick()).Subscribe(this, [this] { return ShowDeckListAsync(); });
  // The position is read at the click, so the step starts from the deck then shown.
  AddSE(_prevArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { return SelectAsync(_position - 1); });
  AddSE(_nextArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { return SelectAsync(_position + 1); });
}

Task<> ClubDeckSelector::ShowDeckListAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<ClubDeckListPopUp>();
  // A change that concerns the deck on show redraws it, even when the position stays.
  popup->OnSetVisualDeck().Subscribe(this, [this] { return SelectAsync(IndexOfVisualDeck()); });
  co_await ShowPopupAsync(popup);
}

Task<> ClubDeckSelector::SelectAsync(int position) {
  if (_decks.IsEmpty()) co_return;
  // A position past either end stays at that end: with 3 decks, 3 becomes 2 and -1 becomes 0.
  _position = std::clamp(position, 0, _decks.Count() - 1);
  _prevArrow->SetInteractable(_position > 0);
  _nextArrow->SetInteractable(_position < _decks.Count() - 1);
  const Ref<ClubDeck> deck = _decks[_position];
  // The deck list has already told the server when it announces a change, so coming from there
  // this is skipped and just the redraw and the notice follow.
  if (deck->DeckId != Player::Cards().ClubVisualDeckId()) {
    co_await ApiClient::Create<IClubService>().SetVisualDeckIdAsync(deck->DeckId);
    Player::SetClubVisualDeck(deck->DeckId);
  }
  _deckNameText->SetText(RichText::Escape(deck->Name));
  // Comes last, because listeners rebuild the stage from the visual deck, which must be the new
  // one by now.
  _onChange.OnNext({});
}

}  // namespace Game
