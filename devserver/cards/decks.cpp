/*
 * Checks and stores edited decks and the choice of the main deck. Both handlers keep the same
 * rule: the main deck must have its main cards filled, whether it is edited or newly chosen.
 */
#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "shared/services/card_service.h"

namespace DevServer {
namespace {

/// The player's own cards, in slots that their rank has opened, and no character twice.
bool IsLegalLineUp(const UserResponse& user, const Array<int>& slots) {
  if (slots.Count() > Deck::GetMaxDeckCardNum(user.Profile->Level->Value)) return false;
  Set<int> characterIds;
  return slots.All([&](int cardId) {
    // 0 is an empty slot, so it may occur more than once.
    if (cardId == 0) return true;
    // Ownership is tested before the master is looked up. Add gives false for a character already
    // present, so two different cards of one character are refused too.
    return user.Cards().ContainsKey(cardId) && characterIds.Add(CardMaster::Get(cardId)->Character()->CharacterId());
  });
}

}  // namespace

HANDLE(ICardService, ModifyDeckContentAsync, Ref<Deck> deck) {
  const Ref<UserResponse> user = call.Me().User();
  Require(deck && user->UserDecks.ContainsKey(deck->DeckId));
  RequireUtf8(deck->Name);
  Require(Utf16Length(deck->Name) <= GetValue(CommonValueType::CardDeckNameMaxLength));
  Require(IsLegalLineUp(*user, deck->CardIds));
  // Decks other than the main one may be saved unfinished.
  Require(deck->DeckId != user->MainDeckId || deck->IsFilledMainCards());
  user->UserDecks.Set(deck->DeckId, deck);
  CountMissions(call.Me(), MissionCondition::DeckChange);
}

HANDLE(ICardService, SetMainDeckIdAsync, int deckId) {
  const Ref<UserResponse> user = call.Me().User();
  Require(user->UserDecks.ContainsKey(deckId) && user->UserDecks[deckId]->IsFilledMainCards());
  user->MainDeckId = deckId;
}

CONTROL_COMMAND(ShowDeck, "deck ID") {
  return Join(" ", call.LastSignedIn().User()->UserDecks[ParseInt(arguments[0])]->CardIds);
}

}  // namespace DevServer
