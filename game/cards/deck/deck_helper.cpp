/*
 * Edits a clone of the deck, checks it, sends it and only then updates the player's data, so a
 * save that throws leaves the player's deck untouched.
 */
#include "game/cards/deck/deck_helper.h"

#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "shared/services/card_service.h"

namespace Game {

Task<> DeckHelper::SaveAsync(int deckId, Converter convert) {
  const Ref<Deck> deck = Clone(Player::Cards().GetDeck(deckId));
  convert(*deck);
  if (deckId == Player::Cards().MainDeckId() && !deck->IsFilledMainCards()) {
    // The message is awaited before the throw, which keeps callers from running their next step.
    co_await ShowMessageAsync(GameText::CannotRemoveMainUnitMember);
    throw OperationCanceled();
  }

  co_await ApiClient::Create<ICardService>().ModifyDeckContentAsync(deck);
  Player::UpdateDeck(deck);
}

}  // namespace Game
