/*
 * Keeps the player's favourite cards and builds from them the list of cards that may be shown.
 * Candidates come from the profile card, the favourites and, if chosen, the main deck, without
 * repeats. Only ids are stored, so each query looks the cards up among those the player has now.
 */
#include "game/app/save_data/favorite_card_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"

namespace Game {
namespace {

int ProfileCardId() {
  const Ref<Card>& card = Player::Profile().Get()->ProfileCard;
  return card ? card->Id : 0;
}

}  // namespace

DEFINE_RECORD(FavoriteCardSaveData);

Array<Ref<Card>> FavoriteCardSaveData::GetSavedCards() const {
  // The profile card's place becomes none rather than being removed, so the other cards keep their
  // positions.
  return _cardIds.Select([](int id) { return id == ProfileCardId() ? nullptr : Player::Cards().Find(id); });
}

Array<CandidateCard> FavoriteCardSaveData::GetCandidateCards(bool prefersNavigationCards) const {
  const PlayerCards owned = Player::Cards();
  Array<CandidateCard> candidates;
  const auto add = [&](const Array<int>& ids, bool isFromDeck) {
    for (const int id : ids) {
      const Ref<Card> card = owned.Find(id);
      // Also passes over the 0 that stands for no profile card.
      if (!card) continue;
      // The profile card or a favourite that is in the main deck too wears the costume that the player chose.
      if (const int known = candidates.FindIndex([&](const auto& other) { return other.Card == card; }); known >= 0) {
        candidates[known].UseUserCloth |= isFromDeck;
        continue;
      }
      candidates.Add({card, isFromDeck});
    }
  };
  add({ProfileCardId()}, false);
  add(_cardIds, false);
  if (_includeMainDeck) add(owned.MainDeck()->MainCardIds(), true);

  const auto isNavigation = [](const CandidateCard& candidate) { return candidate.Card->IsNavigationCard(); };
  // The preference only narrows the list when it has a navigation card; otherwise all candidates
  // stay.
  if (prefersNavigationCards && candidates.Any(isNavigation)) return candidates.Where(isNavigation);
  // Keeps the result from being empty, as the main deck's first card steps in.
  if (candidates.IsEmpty()) candidates.Add({owned.MainDeckMainCards().First(), true});
  return candidates;
}

void FavoriteCardSaveData::Save(Array<int> cardIds, bool includeMainDeck, bool enableNavigationCard) {
  _cardIds = std::move(cardIds);
  _includeMainDeck = includeMainDeck;
  _enableNavigationCard = enableNavigationCard;
  // The base class has to be named, because the Save declared here hides its own.
  SaveData::Save();
}

}  // namespace Game
