#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/objects/card.h"

namespace Game {

/// A card that may stand for the player on a menu.
struct CandidateCard {
  Ref<Shared::Card> Card;
  /// True for a card that comes from the main deck, which wears the costume that the player chose.
  bool UseUserCloth = false;
};

/// The player's favourite cards, besides the profile card, which the server keeps.
class FavoriteCardSaveData : public SaveData<FavoriteCardSaveData> {
 public:
  bool IncludeMainDeck() const { return _includeMainDeck; }
  bool EnableNavigationCard() const { return _enableNavigationCard; }

  /// By slot; empty for a card that is not owned or has become the profile card.
  Array<Ref<Card>> GetSavedCards() const;
  /// The profile card, the favourites and the main deck, or only the navigation cards among them. Never empty.
  Array<CandidateCard> GetCandidateCards(bool prefersNavigationCards) const;
  void Save(Array<int> cardIds, bool includeMainDeck, bool enableNavigationCard);

  RECORD(FavoriteCardSaveData, _cardIds, _includeMainDeck, _enableNavigationCard);

 private:
  Array<int> _cardIds{0, 0, 0, 0};
  bool _includeMainDeck = true;
  bool _enableNavigationCard = true;
};

}  // namespace Game
