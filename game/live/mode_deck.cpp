/*
 * Works out the power of a deck that a mode supplies, furnished from the player's own club items.
 */
#include "game/live/mode_deck.h"

#include "game/app/player_rules/club_item_recommender.h"
#include "game/app/player_wallet.h"

namespace Game {

DeckParameterDetail FurnishModeDeck(const Array<Ref<Card>>& cards, Map<int, int>& clubItems,
                                    Ref<EventSpecificBonusMaster> eventBonus, Ref<IParameterBonusMaster> otherBonus) {
  // Must run first: it fills `clubItems`, from which the items' details are then looked up in the
  // wallet.
  ClubItemRecommender::Calculate(cards, clubItems);
  const auto members =
      cards.Select([](const auto& card) { return DeckParameterDetail::Member{card->Master(), card->GetParameters()}; });
  const auto items = clubItems.Values().Select([](int id) { return Player::Wallet().ClubItems()[id]->GetDetail(); });
  return {members, items, eventBonus, otherBonus};
}

}  // namespace Game
